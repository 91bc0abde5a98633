#pragma once

#include "engine/ImageDataBase.h"

// Reader of the engine's image message layout: a 2252-byte header of fixed
// fields (little-endian integers, UTF-8 and UTF-32LE texts) followed by the
// payload whose length the header gives.
class MacImageData : public ImageDataBase
{
    Q_OBJECT
public:
    static constexpr int HeaderSize = 2252;
    static constexpr int SignatureSize = 18;
    static constexpr int ClickMarker = 2;

    explicit MacImageData(QObject *parent = nullptr);

    using ImageDataBase::setVars;
    // A header shorter than HeaderSize is read as if zero-filled.
    void setVars(const QByteArray &header) override;
    bool setStructData(const char *data, int length) override;
    bool setRawImageData(const char *data, int length) override;
    bool setProcessedImageData(const char *data, int length) override;
    void resetData() override;
    // The first byte of the image-type block is the click marker.
    bool isClickImage() const override;

private:
    QByteArray m_ImageType;
};

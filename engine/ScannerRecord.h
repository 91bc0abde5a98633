#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One fixed-size packet of the engine's data connection: a 19-byte
// signature field followed by one zero-padded text field. A value: copies
// get every field and a fresh object base without parent.
class ScannerRecord : public QObject
{
    Q_OBJECT
public:
    static constexpr int SignatureFieldSize = 19;

    ScannerRecord(QObject *parent, const QString &signature, int packageSize, int fieldSize);
    ScannerRecord(const ScannerRecord &other);
    ScannerRecord &operator=(const ScannerRecord &other);

    // Appends the bytes and returns how many are still missing (0 when the
    // packet is complete). Bytes whose signature field is wrong are dropped;
    // when older bytes sat in front of them, the new bytes alone are tried.
    int setStructData(const char *data, int length);
    // The signature field, up to its first zero byte and read as Latin-1,
    // equals the signature exactly.
    bool isControlPatternValid() const;
    int getPackageSize() const { return m_PackageSize; }
    int bytesLeftToRead() const { return m_PackageSize - m_Collected.size(); }
    const QString &signature() const { return m_Signature; }
    void reset();

protected:
    // The text field up to its first zero byte (the whole field when it has
    // none), read as Latin-1, untrimmed.
    QString fieldText() const;

private:
    bool m_PatternFound = false;
    QString m_Signature;
    QByteArray m_Image; // signature field and text field as last taken
    int m_PackageSize;
    int m_FieldSize;
    QByteArray m_Collected;
};

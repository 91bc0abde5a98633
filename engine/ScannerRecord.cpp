/*
 * Gathers a fixed-size packet from chunks of varying size. setStructData() piles bytes up in
 * m_Collected, checks the signature once 19 are there, and copies the text field into m_Image when
 * the package size is reached. The readers look at m_Image alone, so the text counts only after
 * setStructData() has returned 0; reset() then has to precede the next packet.
 */
#include "engine/ScannerRecord.h"

namespace {

QString latin1UpToZero(const char *bytes, int size)
{
    return QString::fromLatin1(bytes, int(qstrnlen(bytes, uint(size))));
}

} // namespace

ScannerRecord::ScannerRecord(QObject *parent, const QString &signature, int packageSize, int fieldSize)
    : QObject(parent)
    , m_Signature(signature)
    , m_Image(SignatureFieldSize + fieldSize, '\0')
    , m_PackageSize(packageSize)
    , m_FieldSize(fieldSize)
{
}

ScannerRecord::ScannerRecord(const ScannerRecord &other)
    : QObject()
{
    *this = other;
}

ScannerRecord &ScannerRecord::operator=(const ScannerRecord &other)
{
    m_PatternFound = other.m_PatternFound;
    m_Signature = other.m_Signature;
    m_Image = other.m_Image;
    m_PackageSize = other.m_PackageSize;
    m_FieldSize = other.m_FieldSize;
    m_Collected = other.m_Collected;
    return *this;
}

int ScannerRecord::setStructData(const char *data, int length)
{
    if (length > 0)
        m_Collected.append(data, length);
    if (m_Collected.size() >= SignatureFieldSize && !m_PatternFound) {
        m_Image.replace(0, SignatureFieldSize, m_Collected.constData(), SignatureFieldSize);
        m_PatternFound = isControlPatternValid();
        if (!m_PatternFound) {
            // With 5 stale bytes before 83 new ones, the 88 fail together and the 83 are tried
            // alone. That second try starts empty, so the recursion cannot go deeper.
            const bool olderBytesInFront = m_Collected.size() != length;
            m_Collected.clear();
            if (olderBytesInFront)
                return setStructData(data, length);
        }
    }
    if (m_Collected.size() < m_PackageSize)
        return m_PackageSize - m_Collected.size();
    const int available = qMin(m_FieldSize, m_Collected.size() - SignatureFieldSize);
    m_Image.replace(SignatureFieldSize, available, m_Collected.constData() + SignatureFieldSize, available);
    return 0;
}

bool ScannerRecord::isControlPatternValid() const
{
    return latin1UpToZero(m_Image.constData(), SignatureFieldSize) == m_Signature;
}

QString ScannerRecord::fieldText() const
{
    return latin1UpToZero(m_Image.constData() + SignatureFieldSize, m_FieldSize);
}

void ScannerRecord::reset()
{
    m_Collected.clear();
    m_PatternFound = false;
    m_Image.fill('\0');
}

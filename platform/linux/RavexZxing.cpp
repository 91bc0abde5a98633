/*
 * Reads barcodes from image files with ZXing behind the RAVEX interface. A CPage loads a file as a
 * grey image, CPageRecognition decodes it and stores the barcodes in the same page, and
 * CPageResults copies them into the plain structures the caller reads. The steps must run in that
 * order: recognition without a loaded image or a context throws, and results made before
 * recognition hold no zones.
 */
#include "platform/Ravex.h"

// zxing-cpp 1.4 gives the text as UTF-8 only with this set.
#define ZX_USE_UTF8

#include <QImage>
#include <QString>
#include <QTransform>

#include <ZXing/ReadBarcode.h>

#include <cstring>

namespace RAVEX {

namespace {

struct ReadBarcode
{
    std::u16string text;
    int value;
};

[[noreturn]] void fail(unsigned long code, int line)
{
    throw CRAVEXException(code, __FILE__, line);
}

} // namespace

struct CPage::Content
{
    QImage image;
    std::vector<ReadBarcode> barcodes;
};

CRAVEXException::CRAVEXException(unsigned long code, const char *file, int line)
    : m_code(code), m_file(file), m_line(line)
{
}

unsigned long CRAVEXException::GetErrorCode() const
{
    return m_code;
}

const char *CRAVEXException::GetFileName() const
{
    return m_file;
}

int CRAVEXException::GetLineNumber() const
{
    return m_line;
}

long ravex_atomic_increment(std::atomic<long> *value)
{
    return ++*value;
}

long ravex_atomic_decrement(std::atomic<long> *value)
{
    return --*value;
}

void ravex_char2tchar(const char *source, RAVEX_TCHAR *target, std::size_t targetCount)
{
    // Without room for the terminator nothing is written, as targetCount - 1 would wrap to a huge
    // length. With targetCount 4, "abcdef" becomes "abc" and the terminator.
    if (targetCount == 0)
        return;
    const std::size_t length = std::min(std::strlen(source), targetCount - 1);
    std::memcpy(target, source, length);
    target[length] = 0;
}

void CObject::AddRef()
{
    ravex_atomic_increment(&m_references);
}

void CObject::Release()
{
    // Tests the value the decrement returned, not a second read, so of several threads letting go
    // at once just one deletes.
    if (ravex_atomic_decrement(&m_references) == 0)
        delete this;
}

CRAVEX::CRAVEX() = default;

CObjPtr<CBarcodeContext> CBarcodeContext::Create()
{
    return CObjPtr<CBarcodeContext>(new CBarcodeContext);
}

int CBarcodeContext::Formats() const
{
    return static_cast<int>(ZXing::BarcodeFormat::LinearCodes);
}

CPage::CPage() : m_content(std::make_unique<Content>()) {}

CPage::~CPage() = default;

CObjPtr<CPage> CPage::Create(CRAVEX *engine)
{
    if (!engine)
        fail(RAVEX_ERROR_NO_SUCH_ENGINE, __LINE__);
    return CObjPtr<CPage>(new CPage);
}

void CPage::LoadSourceImage(const RAVEX_TCHAR *path, int imageNumber, int rotation)
{
    if (imageNumber != 1)
        fail(RAVEX_ERROR_NO_SUCH_IMAGE, __LINE__);
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull())
        fail(RAVEX_ERROR_IMAGE_NOT_LOADED, __LINE__);
    // The rotation counts quarter turns: 1 turns by 90 degrees, while 0 or 4 leaves the pixels
    // alone.
    if (rotation % 4 != 0)
        image = image.transformed(QTransform().rotate(90.0 * rotation));
    // One byte of brightness per pixel, the layout RecognizePage announces to ZXing as Lum.
    m_content->image = image.convertToFormat(QImage::Format_Grayscale8);
    m_content->barcodes.clear();
}

CPageRecognition::CPageRecognition() = default;

CPageRecognition::~CPageRecognition() = default;

void CPageRecognition::SetContext(CBaseContext *context)
{
    m_context = CObjPtr<CBaseContext>(context);
}

void CPageRecognition::RecognizePage(CPage *page, int engine, const RAVEX_RECT *rect, int maxResults)
{
    if (!page)
        fail(RAVEX_ERROR_NO_PAGE, __LINE__);
    if (!m_context.get())
        fail(RAVEX_ERROR_NO_CONTEXT, __LINE__);
    if (engine != RAVEX_ENGINE)
        fail(RAVEX_ERROR_NO_SUCH_ENGINE, __LINE__);
    QImage image = page->m_content->image;
    if (image.isNull())
        fail(RAVEX_ERROR_IMAGE_NOT_LOADED, __LINE__);
    // Both corners belong to the cut: left 10 and right 19 give ten columns. The page keeps its
    // whole image, since this replaces the local copy.
    if (rect)
        image = image.copy(QRect(QPoint(rect->left, rect->top), QPoint(rect->right, rect->bottom)));

    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat(m_context->Formats()));
    hints.setTryHarder(true);
    // The hint takes a uint8_t, so 256 would wrap to 0 without the cap at 255. Zero or less leaves
    // ZXing's own limit.
    if (maxResults > 0)
        hints.setMaxNumberOfSymbols(static_cast<uint8_t>(std::min(maxResults, 255)));
    // The view borrows the pixels of image, which must live until decoding ends. QImage pads rows
    // to four bytes, so a width of 10 has a stride of 12.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                image.bytesPerLine());
    std::vector<ReadBarcode> &barcodes = page->m_content->barcodes;
    barcodes.clear();
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        const QString text = QString::fromStdString(result.text());
        barcodes.push_back({std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), text.size()),
                            static_cast<int>(result.format())});
    }
}

CObjPtr<CPageResults> CPageResults::Create(CPage *page)
{
    if (!page)
        fail(RAVEX_ERROR_NO_PAGE, __LINE__);
    // The structures point into one another: page to zones, zones to results, results to texts.
    // Hence each container is filled completely before the next one takes addresses in it; adding
    // an element later could move the others and leave those pointers dangling. The texts are
    // copies, so a new recognition of the page does not disturb them.
    CObjPtr<CPageResults> results(new CPageResults);
    const std::vector<ReadBarcode> &barcodes = page->m_content->barcodes;
    results->m_texts.reserve(barcodes.size());
    for (const ReadBarcode &barcode : barcodes)
        results->m_texts.push_back(barcode.text);
    for (std::size_t i = 0; i < barcodes.size(); ++i)
        results->m_results.push_back({results->m_texts[i].c_str(), barcodes[i].value});
    for (const RAVEX_BARCODE_RESULT &result : results->m_results)
        results->m_zones.push_back({RAVEX_ZONE_BARCODE, 1, &result});
    results->m_page = {static_cast<std::uint32_t>(results->m_zones.size()), results->m_zones.data()};
    return results;
}

const RAVEX_DOC_PAGE *CPageResults::GetDocPage() const
{
    return &m_page;
}

} // namespace RAVEX

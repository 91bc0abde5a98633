#pragma once

// The part of the OCR engine SDK (namespace RAVEX) that the barcode library
// uses: an engine instance and a page-recognition object made by the host
// program, a barcode context, a page loaded from an image file, and the
// recognition results of that page. Objects made by Create are reference
// counted and held through CObjPtr. Failures are thrown as CRAVEXException.
// The Linux implementation (platform/linux/RavexZxing.cpp) reads the linear
// symbologies with zxing-cpp; it is its own shared library, RavexZxing.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RAVEX {

// The SDK's character type for file paths.
using RAVEX_TCHAR = char;

enum RAVEX_ENGINE_ID { RAVEX_ENGINE = 1 };
enum RAVEX_ZONE_TYPE { RAVEX_ZONE_BARCODE = 3 };
enum RAVEX_ERROR : unsigned long {
    RAVEX_ERROR_NO_CONTEXT = 1,
    RAVEX_ERROR_IMAGE_NOT_LOADED = 2,
    RAVEX_ERROR_NO_SUCH_IMAGE = 3,
    RAVEX_ERROR_NO_SUCH_ENGINE = 4,
    RAVEX_ERROR_NO_PAGE = 5,
};

struct RAVEX_RECT
{
    int left;
    int top;
    int right;
    int bottom;
};

// One barcode read: its text as NUL-terminated UTF-16 units and its
// symbology's number.
struct RAVEX_BARCODE_RESULT
{
    const char16_t *text;
    int value;
};

// One zone of a page; only barcode zones (type RAVEX_ZONE_BARCODE) carry
// results.
struct RAVEX_ZONE
{
    int type;
    std::uint32_t resultCount;
    const RAVEX_BARCODE_RESULT *results;
};

struct RAVEX_DOC_PAGE
{
    std::uint32_t zoneCount;
    const RAVEX_ZONE *zones;
};

class CRAVEXException
{
public:
    CRAVEXException(unsigned long code, const char *file, int line);

    // One of RAVEX_ERROR.
    unsigned long GetErrorCode() const;
    // The source file and line that threw.
    const char *GetFileName() const;
    int GetLineNumber() const;

private:
    unsigned long m_code;
    const char *m_file;
    int m_line;
};

// Adds one to / takes one from value and returns the new count.
long ravex_atomic_increment(std::atomic<long> *value);
long ravex_atomic_decrement(std::atomic<long> *value);

// Copies the NUL-terminated source into target, at most targetCount - 1
// characters followed by a NUL.
void ravex_char2tchar(const char *source, RAVEX_TCHAR *target, std::size_t targetCount);

// Base of the reference-counted SDK objects: the last Release deletes.
class CObject
{
public:
    CObject(const CObject &) = delete;
    CObject &operator=(const CObject &) = delete;
    void AddRef();
    void Release();

protected:
    CObject() = default;
    virtual ~CObject() = default;

private:
    std::atomic<long> m_references{0};
};

// A counted handle on an SDK object; an empty handle holds null.
template <class T>
class CObjPtr
{
public:
    CObjPtr() = default;
    explicit CObjPtr(T *object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    CObjPtr(const CObjPtr &other) : CObjPtr(other.m_object) {}
    CObjPtr &operator=(const CObjPtr &other)
    {
        CObjPtr copy(other);
        std::swap(m_object, copy.m_object);
        return *this;
    }
    ~CObjPtr()
    {
        if (m_object)
            m_object->Release();
    }
    T *get() const { return m_object; }
    T *operator->() const { return m_object; }

private:
    T *m_object = nullptr;
};

// The engine instance of the host program; pages are made from it.
class CRAVEX
{
public:
    CRAVEX();
    CRAVEX(const CRAVEX &) = delete;
    CRAVEX &operator=(const CRAVEX &) = delete;
};

// What a recognition looks for.
class CBaseContext : public CObject
{
public:
    // The symbologies this context reads, as zxing format flags.
    virtual int Formats() const = 0;
};

// Reads the linear (one-dimensional) barcode symbologies.
class CBarcodeContext : public CBaseContext
{
public:
    static CObjPtr<CBarcodeContext> Create();
    int Formats() const override;
};

class CPageResults;

// One page: a source image and, after recognition, what was read on it.
class CPage : public CObject
{
public:
    static CObjPtr<CPage> Create(CRAVEX *engine);
    ~CPage() override;

    // Loads image imageNumber (1 for the first; image files here hold one)
    // of the file at path, turned clockwise by rotation quarter turns.
    // Throws RAVEX_ERROR_IMAGE_NOT_LOADED or RAVEX_ERROR_NO_SUCH_IMAGE.
    void LoadSourceImage(const RAVEX_TCHAR *path, int imageNumber, int rotation);

private:
    friend class CPageRecognition;
    friend class CPageResults;
    struct Content;
    CPage();
    std::unique_ptr<Content> m_content;
};

// The host program's recognition object.
class CPageRecognition
{
public:
    CPageRecognition();
    ~CPageRecognition();
    CPageRecognition(const CPageRecognition &) = delete;
    CPageRecognition &operator=(const CPageRecognition &) = delete;

    // The context the next recognitions use; the object keeps a reference.
    void SetContext(CBaseContext *context);
    // Reads the page's image within rect (null: the whole page) with the
    // given engine, keeping at most maxResults results (0: no limit); the
    // results replace the page's earlier ones. Throws RAVEX_ERROR_NO_PAGE,
    // RAVEX_ERROR_NO_CONTEXT, RAVEX_ERROR_NO_SUCH_ENGINE or
    // RAVEX_ERROR_IMAGE_NOT_LOADED.
    void RecognizePage(CPage *page, int engine, const RAVEX_RECT *rect, int maxResults);

private:
    CObjPtr<CBaseContext> m_context;
};

// The results of one page at the time they were made.
class CPageResults : public CObject
{
public:
    // Throws RAVEX_ERROR_NO_PAGE.
    static CObjPtr<CPageResults> Create(CPage *page);
    // Valid as long as these results live.
    const RAVEX_DOC_PAGE *GetDocPage() const;

private:
    CPageResults() = default;
    std::vector<std::u16string> m_texts;
    std::vector<RAVEX_BARCODE_RESULT> m_results;
    std::vector<RAVEX_ZONE> m_zones;
    RAVEX_DOC_PAGE m_page{0, nullptr};
};

} // namespace RAVEX

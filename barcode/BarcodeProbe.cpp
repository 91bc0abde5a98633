#include "barcode/BarcodeProbe.h"

#include "barcode/BarcodeIdentifierFactory.h"
#include "barcode/BaseBarcodeIdentifier.h"
#include "barcode/Bmp.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Characters of the text BarcodeProbe hands back.
constexpr int kTextCapacity = 100;
// Characters of the engine's path buffer, terminator included.
constexpr std::size_t kPathCapacity = 1000;
constexpr auto kPauseBeforeAttempt = std::chrono::milliseconds(10);

// The temporary image file in the user's own program folder, which is
// created when missing; empty when there is no home folder or the folder
// cannot be made.
std::string temporaryImagePath()
{
    std::string dataHome;
    const char *xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    if (xdgDataHome && xdgDataHome[0] == '/')
        dataHome = xdgDataHome;
    else if (home && home[0] == '/')
        dataHome = std::string(home) + "/.local/share";
    else
        return {};
    const std::string folder = dataHome + "/Quovi 7/tmp";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return {};
    return folder + "/barcode.bmp";
}

// Writes the 8-bit image to path as a 24-bit BMP; false when the file
// could not be written in full.
bool writeImage(const std::string &path, const unsigned char *image, int width, int height)
{
    const size_t pixels = static_cast<size_t>(width) * height;
    std::vector<unsigned char> rgb(pixels * 3);
    for (size_t i = 0; i < pixels; ++i)
        rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = image[i];
    FILE *file = xv_fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const int written = WriteBMP(file, rgb.data(), BMP_PICTURE_RGB, width, height, nullptr, nullptr, nullptr, 8,
                                 BMP_STYLE_FULL_COLOUR);
    const int closed = std::fclose(file);
    return written == 0 && closed == 0;
}

// Appends the texts of the page's barcode results to outText, at most
// capacity characters in all; false when they do not fit.
bool collect(const RAVEX::RAVEX_DOC_PAGE &page, wchar_t *outText, int capacity, int *outLength, int *outValue)
{
    for (std::uint32_t z = 0; z < page.zoneCount; ++z) {
        const RAVEX::RAVEX_ZONE &zone = page.zones[z];
        if (zone.type != RAVEX::RAVEX_ZONE_BARCODE)
            continue;
        for (std::uint32_t r = 0; r < zone.resultCount; ++r) {
            const RAVEX::RAVEX_BARCODE_RESULT &result = zone.results[r];
            for (const char16_t *unit = result.text; *unit; ++unit) {
                if (*outLength >= capacity)
                    return false;
                outText[(*outLength)++] = static_cast<wchar_t>(*unit);
            }
            *outValue = result.value;
        }
    }
    return true;
}

// RunOcr with room for capacity characters in outText.
int recognise(RAVEX::CPageRecognition *recognition, RAVEX::CRAVEX *sdk, const unsigned char *image, int width,
              int height, wchar_t *outText, int capacity, int *outLength, int *outValue)
{
    if (!recognition || !sdk || !image || width <= 0 || height <= 0 || !outText || !outLength || !outValue)
        return -1;
    // A file that was not written would leave the engine reading an earlier
    // call's image.
    const std::string path = temporaryImagePath();
    if (path.empty() || path.size() >= kPathCapacity || !writeImage(path, image, width, height))
        return -1;
    try {
        const RAVEX::CObjPtr<RAVEX::CBarcodeContext> context = RAVEX::CBarcodeContext::Create();
        recognition->SetContext(context.get());
        const RAVEX::CObjPtr<RAVEX::CPage> page = RAVEX::CPage::Create(sdk);
        RAVEX::RAVEX_TCHAR enginePath[kPathCapacity] = {};
        RAVEX::ravex_char2tchar(path.c_str(), enginePath, kPathCapacity);
        page->LoadSourceImage(enginePath, 1, 0);
        recognition->RecognizePage(page.get(), RAVEX::RAVEX_ENGINE, nullptr, 0);
        const RAVEX::CObjPtr<RAVEX::CPageResults> results = RAVEX::CPageResults::Create(page.get());
        return collect(*results->GetDocPage(), outText, capacity, outLength, outValue) ? 0 : -1;
    } catch (const RAVEX::CRAVEXException &exception) {
        ShowException(&exception);
        return -1;
    }
}

bool describesStrip(const unsigned char *image, int width, int height, int padding)
{
    if (!image || width <= 0 || height < 0)
        return false;
    if (padding > 0 && width > INT_MAX - (padding - 1))
        return false;
    return true;
}

void binarise(unsigned char *image, int width, int height, int stride)
{
    for (int y = 0; y < height; ++y) {
        unsigned char *row = image + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x)
            row[x] = row[x] ? 0xFF : 0x00;
    }
}

} // namespace

extern "C" {

int BarcodeProbe(RAVEX::CPageRecognition *recognition, RAVEX::CRAVEX *sdk, wchar_t *outText, int *outLength,
                 unsigned char *image, int width, int height, int padding)
{
    if (!outLength)
        return 0;
    *outLength = 0;
    if (!recognition || !sdk || !outText || !describesStrip(image, width, height, padding))
        return 0;
    binarise(image, width, height, BaseBarcodeIdentifier::GetPaddedWidth(width, padding));

    const BarcodeIdentifierFactory &factory = BarcodeIdentifierFactory::GetInstance();
    for (unsigned index = 0; BaseBarcodeIdentifier *identifier = factory.GetBarcodeIdentifier(index); ++index) {
        std::this_thread::sleep_for(kPauseBeforeAttempt);
        identifier->Initialize(image, width, height, padding);
        int cleanWidth = 0;
        int cleanHeight = 0;
        const unsigned char *clean = identifier->GenerateRegularBarcode(cleanWidth, cleanHeight);
        wchar_t text[kTextCapacity];
        int length = 0;
        int value = 0;
        // A text cut at the buffer's end would be a wrong reading: such an
        // image counts as unread.
        const bool complete = recognise(recognition, sdk, clean, cleanWidth, cleanHeight, text, kTextCapacity,
                                        &length, &value)
                              == 0;
        identifier->Cleanup();
        if (complete && length > 0) {
            std::copy(text, text + length, outText);
            outText[length] = 0;
            *outLength = length;
            return 1;
        }
    }
    return 0;
}

int RunOcr(RAVEX::CPageRecognition *recognition, RAVEX::CRAVEX *sdk, const unsigned char *image, int width,
           int height, wchar_t *outText, int *outLength, int *outValue)
{
    return recognise(recognition, sdk, image, width, height, outText, INT_MAX, outLength, outValue);
}

const char *GetBarcodeProbeVersion()
{
    return "6.0";
}

int ShowException(const RAVEX::CRAVEXException *exception)
{
    std::printf("\nAn error occured in the Ravex.");
    std::printf("\nCode %lu", exception->GetErrorCode());
    std::printf("\nFile %s", exception->GetFileName());
    return std::printf("\nLine %d", exception->GetLineNumber());
}
}

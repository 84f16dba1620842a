// The full-size JPEG decode: a picture's header read on loading, its pixels when it is shown
// at full size (full screen, save, print, clipboard), with progress reported.

#include "FuzzSupport.h"
#include "JpegSeeds.h"

#include "pictures/JPEGImage.h"

using namespace rtl;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteJpegSeeds, TFuzzApplication::faGui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        TJPEGImage jpeg;
        jpeg.SetOnProgress([](TProgressStage, int percent) { FUZZ_EXPECT(percent >= 0 && percent <= 100); });
        jpeg.LoadFromData(FuzzBytes(data, size));
        if (int64_t(jpeg.Width()) * jpeg.Height() > FuzzDecodePixels)
            return 0;
        const QImage image = jpeg.ToImage();
        // The picture's own size, or turned a quarter where its orientation says so.
        const QSize size(jpeg.Width(), jpeg.Height());
        FUZZ_EXPECT(image.size() == size || image.size() == size.transposed());
    } catch (const Exception&) {
        // refused as the program refuses it
    }
    return 0;
}

#pragma once
// What the fuzz targets share. Each target is a libFuzzer binary over one of the project's own
// entry points; besides libFuzzer's flags it takes
//
//   --write-seeds=DIR   writes the target's hand-made inputs into DIR and exits
//
// so a run starts from inputs that reach deep into its parser even without outside files.
// An input may raise the project's own exceptions (that is how bad data is refused); anything
// else escaping, a sanitizer report, a hang or an allocation over the run's limit is a finding.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

// Receives one seed: a file name (no folders) and its bytes.
using TSeedSink = std::function<void(const QString& name, const QByteArray& data)>;
using TSeedWriter = void (*)(const TSeedSink& sink);

// What a target's code needs of Qt: nothing, image readers (QGuiApplication), or widgets
// (QApplication). Made once, on the offscreen platform unless the environment names another.
enum class TFuzzApplication { faNone, faGui, faWidgets };

// From LLVMFuzzerInitialize: writes the seeds and exits when asked to, else makes the
// application the target needs.
void FuzzInitialize(int* argc, char*** argv, TSeedWriter writeSeeds, TFuzzApplication application);

// libFuzzer's input without a copy: a read past its end then lands outside the fuzzer's own
// exactly sized buffer, where AddressSanitizer sees it.
inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Stops the run with a finding when an expectation of the target does not hold.
#define FUZZ_EXPECT(condition)                                                                                         \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            FuzzExpectationFailed(#condition, __FILE__, __LINE__);                                                     \
    } while (false)

[[noreturn]] void FuzzExpectationFailed(const char* condition, const char* file, int line);

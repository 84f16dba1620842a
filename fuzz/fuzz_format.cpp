// Format with a format string and arguments from outside: a message table's text formatted with
// a program's arguments is the way outside text reaches it.
//
// Input: the format string in UTF-8, a zero byte, then the arguments, each a kind byte (taken
// modulo 7: int, int64, double, string, char, pointer, unsigned) and its value (little-endian;
// a string is a length byte and that many UTF-8 bytes). Missing bytes read as zero.

#include "FuzzSupport.h"

#include "rtl/SysUtils.h"

#include <algorithm>
#include <cstring>

using namespace rtl;

namespace {

class TArgReader {
public:
    TArgReader(const uint8_t* data, size_t size)
        : FData(data)
        , FSize(size)
    {
    }
    bool AtEnd() const { return FPos >= FSize; }
    uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    uint64_t Bytes(int count)
    {
        uint64_t v = 0;
        for (int i = 0; i < count; ++i)
            v |= uint64_t(Byte()) << (8 * i);
        return v;
    }
    QByteArray Text(size_t length)
    {
        const size_t n = std::min(length, FSize - std::min(FPos, FSize));
        QByteArray text(reinterpret_cast<const char*>(FData + FPos), qsizetype(n));
        FPos += n;
        return text;
    }

private:
    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
};

TFormatArgs ReadArgs(const uint8_t* data, size_t size)
{
    TArgReader in(data, size);
    TFormatArgs args;
    while (!in.AtEnd() && args.size() < 64) {
        switch (in.Byte() % 7) {
        case 0: args.emplace_back(int(int32_t(in.Bytes(4)))); break;
        case 1: args.emplace_back(static_cast<long long>(in.Bytes(8))); break;
        case 2: {
            const uint64_t bits = in.Bytes(8);
            double v;
            std::memcpy(&v, &bits, sizeof v);
            args.emplace_back(v);
            break;
        }
        case 3: args.emplace_back(QString::fromUtf8(in.Text(in.Byte()))); break;
        case 4: args.emplace_back(QChar(char16_t(in.Bytes(2)))); break;
        case 5: args.emplace_back(reinterpret_cast<const void*>(uintptr_t(in.Bytes(8)))); break;
        default: args.emplace_back(unsigned(in.Bytes(4))); break;
        }
    }
    return args;
}

QByteArray Int32(int32_t v)
{
    QByteArray b(1, '\0');
    for (int i = 0; i < 4; ++i)
        b += char((uint32_t(v) >> (8 * i)) & 0xFF);
    return b;
}

QByteArray Int64(int64_t v)
{
    QByteArray b(1, '\1');
    for (int i = 0; i < 8; ++i)
        b += char((uint64_t(v) >> (8 * i)) & 0xFF);
    return b;
}

QByteArray Double(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    QByteArray b(1, '\2');
    for (int i = 0; i < 8; ++i)
        b += char((bits >> (8 * i)) & 0xFF);
    return b;
}

QByteArray String(const QByteArray& s)
{
    return QByteArray(1, '\3') + char(s.size()) + s;
}

void WriteSeeds(const TSeedSink& sink)
{
    const auto input = [](const char* fmt, const QByteArray& args) { return QByteArray(fmt) + '\0' + args; };
    sink("integers",
        input("%d %5d %-5d|%.3d %u %x %X %0:d",
            Int32(-42) + Int32(7) + Int32(7) + Int32(5) + Int32(9) + Int64(255) + Int64(-1)));
    sink("floats",
        input("%f %.2f %e %10.4g %n %m %g",
            Double(3.14159) + Double(-0.5) + Double(12345.678) + Double(1e-7) + Double(1234567.891) + Double(9.99)
                + Double(1e300)));
    sink("strings",
        input("%s|%10s|%-10s|%.2s|%s",
            String("abc") + String("right") + String("left") + String("cut") + String("\xC3\xA9t\xC3\xA9")));
    sink("stars",
        input("%*d %-*.*f %*s",
            Int32(6) + Int32(1) + Int32(8) + Int32(2) + Double(2.5) + Int32(4) + String("x") + Int32(3)));
    sink("indexes", input("%1:s %0:s %s %2:d", String("a") + String("b") + Int32(3)));
    sink("pointer-char", input("%p %s %%", QByteArray(1, '\5') + QByteArray(8, '\x11') + QByteArray("\4A\0", 3)));
    sink("message", input("Cannot open file \"%s\". %s", String("/tmp/x.jpg") + String("Permission denied")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzInitialize(argc, argv, WriteSeeds, TFuzzApplication::faNone);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t fmtSize = zero ? size_t(zero - data) : size;
    const QString fmt = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(fmtSize));
    const TFormatArgs args = zero ? ReadArgs(zero + 1, size - fmtSize - 1) : TFormatArgs {};
    try {
        const QString text = Format(fmt, args);
        // Every field starts with a percent sign and is at most the field limit wide, or as
        // long as its argument's text (a number's at most a few hundred characters).
        qsizetype longest = 0;
        for (const TVarRec& a : args)
            longest = std::max(longest, a.asString().size());
        FUZZ_EXPECT(text.size() <= fmt.size() + fmt.count(u'%') * (4096 + 512 + longest));
    } catch (const Exception&) {
    }
    return 0;
}

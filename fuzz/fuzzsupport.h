#pragma once
// What every fuzz target shares: an offscreen application over a temporary HOME, made once
// per process, and the cuts of an input into lines and into arbitrary pieces.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace dalvora::fuzz {

// Called by LLVMFuzzerInitialize (fuzzinitialize.cpp), or by a target's own main.
void initialised(int* argc, char*** argv);

inline QByteArrayView bytes(const uint8_t* data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input's lines (LF), without their LF.
QList<QByteArrayView> lines(QByteArrayView input);

// The input's first byte drives the piece sizes of the rest, so that every split of the
// same stream is reachable: returns the stream and its pieces, in order.
QList<QByteArrayView> pieces(QByteArrayView input);

// The pieces put back together: the stream they cut.
QByteArray joined(const QList<QByteArrayView>& pieces);

// What a cutter did with the front of its buffer.
enum class Cut { Taken, More, Refused };

// Feeds the pieces one after the other into one buffer and takes items off its front with
// `take(buffer, item)` until it wants more; stops at the first refusal, which sets `refused`.
template <typename Item, typename Take>
QList<Item> cutStream(const QList<QByteArrayView>& parts, Take take, bool& refused)
{
    QList<Item> out;
    QByteArray buffer;
    refused = false;
    for (QByteArrayView p : parts) {
        buffer += p;
        Item item;
        Cut c;
        while ((c = take(buffer, item)) == Cut::Taken)
            out << item;
        if (c == Cut::Refused) {
            refused = true;
            return out;
        }
    }
    return out;
}

// The test fixture the inputs run on: building one costs far more than an input, so it is
// kept across inputs and built afresh every `every` of them, which bounds what its fakes
// record.
template <typename Fixture>
Fixture& reused(int every = 500)
{
    static std::unique_ptr<Fixture> fixture;
    static int uses = 0;
    if (!fixture || ++uses % every == 0) {
        fixture.reset();
        fixture = std::make_unique<Fixture>();
    }
    return *fixture;
}

// Reports a broken invariant the way a sanitizer reports a fault, so libFuzzer keeps the input.
[[noreturn]] void broken(const char* what);

} // namespace dalvora::fuzz

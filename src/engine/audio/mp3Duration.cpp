/*
 * Finds the first believable frame after any leading tags, then takes the shortest route to a
 * sample count. A count stored in that frame is used if the file is large enough to hold it;
 * otherwise the frames are walked one by one and their samples added up. Frame positions are
 * checked through readHeader(), which returns nothing for bytes that are too few or not a usable
 * header, so the searches can probe any offset. Samples divided by the first frame's sample rate
 * give the time.
 */
#include "engine/audio/mp3Duration.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

struct FrameHeader {
    int version = 0;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int sampleRate = 0;
    int samplesPerFrame = 0;
    std::size_t length = 0;  // bytes, header included
    bool mono = false;
    bool crc = false;
};

// char may be signed, so without the cast 0xFF would compare as -1 and spoil the shifts. There is
// no range check here: callers make sure that i lies inside the data.
std::uint8_t byteAt(std::string_view b, std::size_t i) { return static_cast<std::uint8_t>(b[i]); }

std::uint32_t bigEndian32(std::string_view b, std::size_t i) {
    return (std::uint32_t{byteAt(b, i)} << 24) | (std::uint32_t{byteAt(b, i + 1)} << 16) |
           (std::uint32_t{byteAt(b, i + 2)} << 8) | std::uint32_t{byteAt(b, i + 3)};
}

// The order of the tests matters: the unsigned subtraction would wrap round if at were past the
// end.
bool hasText(std::string_view b, std::size_t at, std::string_view text) {
    return at <= b.size() && b.size() - at >= text.size() && b.substr(at, text.size()) == text;
}

std::optional<FrameHeader> readHeader(std::string_view b, std::size_t at) {
    if (at > b.size() || b.size() - at < 4) return std::nullopt;
    const std::uint8_t b1 = byteAt(b, at + 1), b2 = byteAt(b, at + 2), b3 = byteAt(b, at + 3);
    if (byteAt(b, at) != 0xFF || (b1 & 0xE0) != 0xE0) return std::nullopt;
    const int version = (b1 >> 3) & 3;
    const int layer = (b1 >> 1) & 3;
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 3;
    // Refuses the reserved version and sample rate, layers other than III, and the free and
    // invalid bitrates. This also keeps the table lookups below in range and the sample rate above
    // zero.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    static constexpr int kbpsMpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int kbpsMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr int ratesMpeg1[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;

    FrameHeader h;
    h.version = version;
    h.sampleRate = ratesMpeg1[rateIndex] / divisor;
    h.samplesPerFrame = mpeg1 ? 1152 : 576;
    const int kbps = mpeg1 ? kbpsMpeg1[bitrateIndex] : kbpsMpeg2[bitrateIndex];
    const int padding = (b2 >> 1) & 1;
    // A frame holds samples / 8 * bitrate / rate bytes, hence 144000 for 1152 samples at kbps. At
    // 128 kbps and 44100 Hz that is 417 after rounding down, or 418 with the padding byte.
    h.length = static_cast<std::size_t>((mpeg1 ? 144000 : 72000) * kbps / h.sampleRate + padding);
    h.mono = (b3 >> 6) == 3;
    h.crc = (b1 & 1) == 0;
    return h;
}

// Bitrate and channel mode are left out because they may change from frame to frame within one
// stream.
bool sameStream(const FrameHeader& a, const FrameHeader& b) {
    return a.version == b.version && a.sampleRate == b.sampleRate;
}

std::size_t skipId3v2(std::string_view b) {
    std::size_t at = 0;
    // Several tags may follow one another. A size that runs past the data leaves at beyond the
    // end, where the frame search finds nothing.
    while (hasText(b, at, "ID3") && b.size() - at >= 10) {
        std::uint32_t size = 0;
        for (int i = 6; i < 10; ++i) {
            std::uint8_t s = byteAt(b, at + i);
            if (s & 0x80) return at;  // not a syncsafe size: not a tag
            // Each byte carries seven bits: 00 00 02 01 means 2 * 128 + 1 = 257 bytes, so the tag
            // takes 267 with its header.
            size = (size << 7) | s;
        }
        const bool footer = byteAt(b, at + 5) & 0x10;
        at += 10 + std::size_t{size} + (footer ? 10 : 0);
    }
    return at;
}

// A header counts as the start of the stream only when the next frame also
// starts where it says (or the file ends there): a lone 0xFFE in a picture
// tag must not be taken for audio.
std::optional<std::size_t> findFirstFrame(std::string_view b, std::size_t from) {
    for (std::size_t at = from; at + 4 <= b.size(); ++at) {
        auto h = readHeader(b, at);
        if (!h) continue;
        std::size_t next = at + h->length;
        if (next == b.size()) return at;
        // When next lies past the end this yields nothing, so a cut-off frame is not accepted as a
        // start.
        auto following = readHeader(b, next);
        if (following && sameStream(*h, *following)) return at;
    }
    return std::nullopt;
}

struct TagCount {
    std::int64_t frames = 0;
    std::int64_t trimmedSamples = 0;  // encoder delay + padding
};

std::optional<TagCount> readXing(std::string_view b, std::size_t frame, const FrameHeader& h) {
    // The tag follows the four header bytes and the side information, whose size depends on
    // version and channel mode. The loop tries that place and the one two bytes later, where a
    // checksum would push it.
    const std::size_t side = h.version == 3 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
    for (std::size_t crc : {std::size_t{0}, std::size_t{2}}) {
        std::size_t at = frame + 4 + side + crc;
        if (!hasText(b, at, "Xing") && !hasText(b, at, "Info")) continue;
        if (at + 8 > b.size()) return std::nullopt;
        const std::uint32_t flags = bigEndian32(b, at + 4);
        // Without bit 0 there is no frame count, and the caller has to find the length another
        // way.
        if (!(flags & 1)) return std::nullopt;
        std::size_t cursor = at + 8;
        if (cursor + 4 > b.size()) return std::nullopt;
        TagCount count;
        count.frames = bigEndian32(b, cursor);
        cursor += 4;
        // These optional fields must be stepped over to reach the encoder string.
        if (flags & 2) cursor += 4;
        if (flags & 4) cursor += 100;
        if (flags & 8) cursor += 4;
        // LAME's extension: encoder string, then delay and padding as two
        // 12-bit numbers 21 bytes in.
        const bool lame = hasText(b, cursor, "LAME") || hasText(b, cursor, "L3.99") ||
                          hasText(b, cursor, "Lavc") || hasText(b, cursor, "Lavf");
        if (lame && cursor + 24 <= b.size()) {
            // Bytes 24 04 51 (hex) give a delay of 0x240 = 576 and a padding of 0x451 = 1105
            // samples.
            const int delay = (byteAt(b, cursor + 21) << 4) | (byteAt(b, cursor + 22) >> 4);
            const int padding = ((byteAt(b, cursor + 22) & 0x0F) << 8) | byteAt(b, cursor + 23);
            count.trimmedSamples = delay + padding;
        }
        return count;
    }
    return std::nullopt;
}

std::optional<TagCount> readVbri(std::string_view b, std::size_t frame) {
    // Unlike Xing, this tag sits 32 bytes after the header whatever the channel mode.
    const std::size_t at = frame + 4 + 32;
    if (!hasText(b, at, "VBRI") || at + 18 > b.size()) return std::nullopt;
    TagCount count;
    count.frames = bigEndian32(b, at + 14);
    return count;
}

// A damaged header frame can claim hours of audio; no count of frames can
// be more than the file could hold at the lowest bitrate.
bool plausibleFrameCount(std::int64_t frames, const FrameHeader& h, std::size_t bytesFromFirstFrame) {
    const int lowestKbps = h.version == 3 ? 32 : 8;
    // For MPEG-1 at 44100 Hz the smallest frame is 104 bytes, so 1,000,000 bytes can hold at most
    // 9615 frames.
    const std::int64_t smallestFrame = (h.version == 3 ? 144000 : 72000) * lowestKbps / h.sampleRate;
    return frames * smallestFrame <= static_cast<std::int64_t>(bytesFromFirstFrame);
}

bool isTrailingTag(std::string_view b, std::size_t at) {
    return hasText(b, at, "TAG") || hasText(b, at, "APETAGEX") || hasText(b, at, "LYRICSBEGIN");
}

double walkFrames(std::string_view b, std::size_t first, const FrameHeader& format) {
    std::int64_t samples = 0;
    std::size_t at = first;
    while (at + 4 <= b.size()) {
        auto h = readHeader(b, at);
        if (h && sameStream(*h, format)) {
            if (h->length > b.size() - at) break;  // a cut-off last frame does not play
            samples += h->samplesPerFrame;
            at += h->length;
            continue;
        }
        // Checked before the search below, so that the contents of a closing tag are not scanned
        // for frames.
        if (isTrailingTag(b, at)) break;
        // Starting one byte on guarantees progress, even when the search lands on a frame of
        // another format and the next turn rejects it.
        auto resync = findFirstFrame(b, at + 1);
        if (!resync) break;
        at = *resync;
    }
    return 1000.0 * static_cast<double>(samples) / format.sampleRate;
}

}  // namespace

std::optional<double> mp3DurationMs(std::string_view bytes) {
    auto first = findFirstFrame(bytes, skipId3v2(bytes));
    if (!first) return std::nullopt;
    auto header = readHeader(bytes, *first);

    auto tag = readXing(bytes, *first, *header);
    if (!tag) tag = readVbri(bytes, *first);
    if (tag && tag->frames > 0 && plausibleFrameCount(tag->frames, *header, bytes.size() - *first)) {
        // 1000 frames of 1152 samples less 1681 trimmed leave 1150319, about 26084 ms at 44100 Hz.
        // If trimming leaves nothing, the frames are walked instead.
        std::int64_t samples = tag->frames * header->samplesPerFrame - tag->trimmedSamples;
        if (samples > 0) return 1000.0 * static_cast<double>(samples) / header->sampleRate;
    }
    double ms = walkFrames(bytes, *first, *header);
    if (ms <= 0) return std::nullopt;
    return ms;
}

}  // namespace engine

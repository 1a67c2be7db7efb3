/*
 * Reduces a set of frames to one shared palette and maps each frame onto it. `palette` counts
 * every exact RGB colour across all frames, ignoring alpha, then splits the colours by median cut
 * until it has `size` boxes or none can be split. Each box becomes its pixel-weighted mean colour.
 * `indexes` turns one frame into one byte per pixel, row by row, choosing the nearest palette
 * colour by a weighted distance. Only pixels whose nearest colour is far off are dithered, with a
 * 4x4 ordered pattern. Indexes are stored as `uchar`, so the palette must have at most 256
 * colours.
 */
#include "ColourQuantiser.h"

#include <algorithm>
#include <array>
#include <climits>
#include <unordered_map>
#include <vector>

namespace ColourQuantiser {

namespace {

// One distinct colour and how many pixels across all frames have it.
struct Shade {
    std::array<int, 3> channel;
    qint64 count;
};

// A run of shades [begin, end) in the shared vector, their total pixel count, and the channel with
// the widest spread along with that spread.
struct Box {
    int begin;
    int end;
    qint64 count;
    int longestChannel;
    int range;
};

// Scans the run for each channel's low and high. For shades (10,0,0) and (30,5,0) the range is 20
// on channel 0. Ties keep the lower channel because the test is strict.
Box describe(const std::vector<Shade>& shades, int begin, int end) {
    Box box{begin, end, 0, 0, 0};
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    for (int i = begin; i < end; ++i) {
        box.count += shades[i].count;
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], shades[i].channel[c]);
            high[c] = std::max(high[c], shades[i].channel[c]);
        }
    }
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > box.range) {
            box.range = high[c] - low[c];
            box.longestChannel = c;
        }
    }
    return box;
}

// Pixel-weighted mean of the box's shades. For (0,0,0) with 1 pixel and (30,0,0) with 3 pixels,
// red is 90/4 = 22.5, which `qRound` makes 23.
QRgb mean(const std::vector<Shade>& shades, const Box& box) {
    std::array<double, 3> sum{0, 0, 0};
    for (int i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += double(shades[i].channel[c]) * shades[i].count;
    }
    const double n = double(box.count);
    return qRgb(qRound(sum[0] / n), qRound(sum[1] / n), qRound(sum[2] / n));
}

int distance(QRgb a, int r, int g, int b) {
    // Green weighs most and blue least, roughly as the eye tells shades apart.
    const int dr = qRed(a) - r;
    const int dg = qGreen(a) - g;
    const int db = qBlue(a) - b;
    // A difference of 10 in green alone gives 4 x 100 = 400.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

QList<QRgb> palette(const QList<QImage>& frames, int size) {
    std::unordered_map<quint32, qint64> histogram;
    for (const QImage& frame : frames) {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                ++histogram[line[x] & 0xFFFFFF];
        }
    }
    std::vector<Shade> shades;
    shades.reserve(histogram.size());
    for (const auto& [colour, count] : histogram)
        shades.push_back({{qRed(colour), qGreen(colour), qBlue(colour)}, count});
    // A fixed order makes the palette, and so the file, the same on every run.
    std::sort(shades.begin(), shades.end(),
              [](const Shade& a, const Shade& b) { return a.channel < b.channel; });

    std::vector<Box> boxes{describe(shades, 0, int(shades.size()))};
    // Each pass turns one box into two. The loop ends at `size` boxes or when nothing can be
    // split, so the palette can be shorter than `size`.
    while (int(boxes.size()) < size) {
        // Split the box whose spread, weighted by the pixels it stands for, is largest.
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            // The score is spread times pixels: a box of spread 40 covering 100 pixels (4000) is
            // split before one of spread 200 covering 10 pixels (2000).
            return double(a.range) * a.count < double(b.range) * b.count;
        });
        // A box of range 0 scores 0. If the top scorer cannot be split, no other box can either.
        if (widest->range == 0 || widest->end - widest->begin < 2) break;
        const Box box = *widest;
        const int c = box.longestChannel;
        // Only this box's run is re-sorted, along its widest channel, so the cut divides it along
        // that channel.
        std::sort(shades.begin() + box.begin, shades.begin() + box.end,
                  [c](const Shade& a, const Shade& b) { return a.channel[c] < b.channel[c]; });
        qint64 seen = 0;
        // Cuts after the shade where half the box's pixels have been seen. The loop stops one
        // short of the end, so both halves keep at least one shade: for counts 1, 1, 10 the cut
        // falls before the 10.
        int cut = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            seen += shades[i].count;
            cut = i + 1;
            if (seen * 2 >= box.count) break;
        }
        *widest = describe(shades, box.begin, cut);
        boxes.push_back(describe(shades, cut, box.end));
    }

    QList<QRgb> colours;
    for (const Box& box : boxes)
        colours << mean(shades, box);
    return colours;
}

QByteArray indexes(const QImage& frame, const QList<QRgb>& palette) {
    // The standard 4x4 ordered-dither threshold matrix, holding 0 to 15.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Pixels whose nearest colour lies within distance 12 keep it and are never dithered.
    const int nearEnough = 12;
    const int strength = 10;

    std::unordered_map<quint32, uchar> nearestOf;
    // Memoised by packed RGB. A cache hit recomputes the distance only when `best` is asked for.
    // On equal distances the lower index wins.
    auto nearest = [&](int r, int g, int b, int* best) {
        const quint32 key = (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
        const auto found = nearestOf.find(key);
        if (found != nearestOf.end()) {
            if (best) *best = distance(palette[found->second], r, g, b);
            return found->second;
        }
        int bestDistance = INT_MAX;
        uchar bestIndex = 0;
        for (int i = 0; i < palette.size(); ++i) {
            const int d = distance(palette[i], r, g, b);
            if (d < bestDistance) {
                bestDistance = d;
                bestIndex = uchar(i);
            }
        }
        nearestOf.emplace(key, bestIndex);
        if (best) *best = bestDistance;
        return bestIndex;
    };

    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    // Left uninitialised because the loop below writes every byte.
    QByteArray result(rgb.width() * rgb.height(), Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(result.data());
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            int plain = 0;
            uchar index = nearest(r, g, b, &plain);
            if (plain > nearEnough) {
                // Maps the threshold to an offset from -5 to 5: 0 gives -150/30 = -5, 15 gives 5,
                // and 8 gives 10/30 = 0 by integer division. The same offset is added to all three
                // channels.
                const int offset = (bayer[y & 3][x & 3] * 2 - 15) * strength / 30;
                // Clamping keeps each channel within 0 to 255, so the packed cache key stays a
                // valid colour.
                index = nearest(std::clamp(r + offset, 0, 255), std::clamp(g + offset, 0, 255),
                                std::clamp(b + offset, 0, 255), nullptr);
            }
            *out++ = index;
        }
    }
    return result;
}

} // namespace ColourQuantiser

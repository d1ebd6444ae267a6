/*
 * Builds a palette of at most 256 entries for a picture and maps each pixel to an index in it.
 * ToIndexed8 counts the opaque colours with Histogram, uses them directly if they fit, and
 * otherwise fills the entries left after the kept colours through MedianCut. Nearest then turns
 * colours into indices. Ordered maps and sorts with tie-breaks keep the result the same from run
 * to run.
 */
#include "art/indexed_colour.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace art {

namespace {

constexpr int PaletteSize = 256;

struct ColourCount {
    QRgb Colour;
    int64_t Count;
};

int Channel(QRgb colour, int channel)
{
    switch (channel) {
    case 0: return qRed(colour);
    case 1: return qGreen(colour);
    default: return qBlue(colour);
    }
}

bool IsTransparent(QRgb pixel)
{
    return qAlpha(pixel) < 128;
}

// Counts of the opaque colours, ordered by value so that everything built from
// them is the same on every run.
std::map<QRgb, int64_t> Histogram(const QImage& argb, bool* anyTransparent)
{
    std::map<QRgb, int64_t> counts;
    *anyTransparent = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Opaque pixels are counted with alpha forced to 255, so the same red, green and blue
            // at alpha 200 and 255 count as one colour.
            if (IsTransparent(line[x]))
                *anyTransparent = true;
            else
                ++counts[line[x] | 0xff000000u];
        }
    }
    return counts;
}

struct Box {
    std::vector<ColourCount> Colours;

    int Range(int channel) const
    {
        int low = 255, high = 0;
        for (const ColourCount& c : Colours) {
            low = std::min(low, Channel(c.Colour, channel));
            high = std::max(high, Channel(c.Colour, channel));
        }
        return high - low;
    }

    // Weighted by pixel count, with n / 2 added to round to nearest: a sum of 5 over 2 pixels
    // gives (5 + 1) / 2 = 3. The box must not be empty, or n would be zero.
    QRgb Mean() const
    {
        int64_t r = 0, g = 0, b = 0, n = 0;
        for (const ColourCount& c : Colours) {
            r += qRed(c.Colour) * c.Count;
            g += qGreen(c.Colour) * c.Count;
            b += qBlue(c.Colour) * c.Count;
            n += c.Count;
        }
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }
};

// Splits the colour set into at most boxes boxes, always cutting the box with
// the widest spread of one channel at the pixel-weighted median of it.
std::vector<QRgb> MedianCut(std::vector<ColourCount> colours, int boxes)
{
    std::vector<Box> list;
    if (colours.empty() || boxes <= 0)
        return {};
    list.push_back(Box{std::move(colours)});
    while (int(list.size()) < boxes) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (int i = 0; i < int(list.size()); ++i) {
            // A box with one colour cannot be split. Colours in a box are distinct, so any larger
            // box has a spread above 0 in some channel.
            if (list[i].Colours.size() < 2)
                continue;
            for (int channel = 0; channel < 3; ++channel) {
                const int range = list[i].Range(channel);
                if (range > bestRange) {
                    best = i;
                    bestRange = range;
                    bestChannel = channel;
                }
            }
        }
        // All boxes are down to one colour, so the palette comes out smaller than asked.
        if (best < 0)
            break;
        std::vector<ColourCount>& c = list[best].Colours;
        std::sort(c.begin(), c.end(), [bestChannel](const ColourCount& a, const ColourCount& b) {
            const int ca = Channel(a.Colour, bestChannel), cb = Channel(b.Colour, bestChannel);
            // Ties in the channel fall back to the whole colour value, which makes the order and
            // therefore the cut repeatable.
            return ca != cb ? ca < cb : a.Colour < b.Colour;
        });
        int64_t total = 0;
        for (const ColourCount& e : c)
            total += e.Count;
        int64_t running = 0;
        size_t cut = 1;
        // Stops before the last colour so that both halves keep at least one. Counts 5, 1, 1 cut
        // after the first colour, since 5 * 2 >= 7; counts 1, 1, 5 never reach half in the loop
        // and cut after the second.
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            running += c[i].Count;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        Box upper{std::vector<ColourCount>(c.begin() + cut, c.end())};
        c.resize(cut);
        // Must come last, since growing the list can move its boxes and leave the reference c
        // dangling.
        list.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box& box : list)
        palette.push_back(box.Mean());
    return palette;
}

// Searches from first on, so an opaque colour never lands on the transparent entry. The strict
// comparison gives ties to the lowest index, and an exact match has distance 0 and cannot be
// beaten.
int Nearest(const QList<QRgb>& palette, int first, QRgb colour)
{
    int best = first;
    int64_t bestDistance = INT64_MAX;
    for (int i = first; i < palette.size(); ++i) {
        // Weighted for the eye: green counts most, blue least.
        const int64_t dr = qRed(colour) - qRed(palette[i]);
        const int64_t dg = qGreen(colour) - qGreen(palette[i]);
        const int64_t db = qBlue(colour) - qBlue(palette[i]);
        const int64_t distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

QList<QRgb> DistinctColours(const QImage& image)
{
    bool anyTransparent = false;
    const auto counts = Histogram(image.convertToFormat(QImage::Format_ARGB32), &anyTransparent);
    QList<QRgb> colours;
    for (const auto& [colour, count] : counts)
        colours.append(colour);
    return colours;
}

QImage ToIndexed8(const QImage& image, const QList<QRgb>& keep)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool anyTransparent = false;
    const auto counts = Histogram(argb, &anyTransparent);

    // Entry 0 is the transparent one when the picture has see-through pixels.
    QList<QRgb> palette;
    if (anyTransparent)
        palette.append(qRgba(0, 0, 0, 0));
    // 1 with a transparent entry, else 0, leaving room for 255 or 256 opaque colours.
    const int first = palette.size();
    if (int(counts.size()) <= PaletteSize - first) {
        for (const auto& [colour, count] : counts)
            palette.append(colour);
    } else {
        std::vector<QRgb> kept;
        for (QRgb colour : keep) {
            colour |= 0xff000000u;
            // Takes a colour only if it occurs in the picture, is not a repeat and still fits, so
            // unused entries of keep cost no palette space.
            if (counts.count(colour) && std::find(kept.begin(), kept.end(), colour) == kept.end() &&
                int(kept.size()) < PaletteSize - first)
                kept.push_back(colour);
        }
        std::sort(kept.begin(), kept.end());
        std::vector<ColourCount> rest;
        for (const auto& [colour, count] : counts) {
            // Kept colours are left out of the median cut, as they already have exact entries. The
            // binary search needs the sort above.
            if (!std::binary_search(kept.begin(), kept.end(), colour))
                rest.push_back({colour, count});
        }
        for (QRgb colour : kept)
            palette.append(colour);
        // If the kept colours fill the palette, this asks for 0 boxes and adds nothing; the
        // remaining colours then go to their nearest kept one.
        for (QRgb colour : MedianCut(std::move(rest), PaletteSize - first - int(kept.size())))
            palette.append(colour);
    }

    QImage result(argb.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    result.setDotsPerMeterX(argb.dotsPerMeterX());
    result.setDotsPerMeterY(argb.dotsPerMeterY());
    // Remembers the index found for each colour, so the palette is scanned once per distinct
    // colour and not once per pixel.
    std::map<QRgb, uint8_t> lookup;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (IsTransparent(in[x])) {
                // Index 0 is the transparent entry here, because a pixel that gets this far also
                // set anyTransparent in Histogram.
                out[x] = 0;
                continue;
            }
            const QRgb colour = in[x] | 0xff000000u;
            auto it = lookup.find(colour);
            if (it == lookup.end())
                it = lookup.emplace(colour, uint8_t(Nearest(palette, first, colour))).first;
            out[x] = it->second;
        }
    }
    return result;
}

}  // namespace art

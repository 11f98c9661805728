#pragma once
// The parts of the canvas's pixel store that both of its files need: Canvas.cpp draws into it,
// CanvasStore.cpp holds it. Included by those two only.

#include "platform/Canvas.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

inline constexpr QImage::Format ImageFormat = QImage::Format_RGB32;

// The persistent image is kept under temporary drawing in tiles of this side.
inline constexpr int KeptSide = 16;
inline constexpr int TilesPerChunk = 64;

// The persistent image's pixels in the tiles where temporary drawing made the seen image differ,
// each tile copied from the seen image just before its first temporary change.
struct Canvas::KeptTiles {
    int columns = 0;
    int rows = 0;
    int bytesPerPixel = 4;
    std::vector<std::int32_t> slot;    // per tile: where its pixels are, or -1
    std::vector<std::int32_t> tiles;   // the tiles kept, by slot
    std::vector<std::unique_ptr<std::uint32_t[]>> chunks;

    void reset(const QSize &size, int bytes)
    {
        columns = (size.width() + KeptSide - 1) / KeptSide;
        rows = (size.height() + KeptSide - 1) / KeptSide;
        bytesPerPixel = bytes;
        slot.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
        tiles.clear();
        chunks.clear();
    }
    // Forgets every kept tile.
    void drop()
    {
        for (const std::int32_t tile : tiles)
            slot[static_cast<std::size_t>(tile)] = -1;
        tiles.clear();
        chunks.clear();
    }
    std::size_t chunkWords() const
    {
        return static_cast<std::size_t>(TilesPerChunk) * KeptSide * KeptSide * static_cast<std::size_t>(bytesPerPixel)
               / 4;
    }
    template <class Pixel>
    Pixel *pixels(std::int32_t at)
    {
        Pixel *chunk = reinterpret_cast<Pixel *>(chunks[static_cast<std::size_t>(at / TilesPerChunk)].get());
        return chunk + static_cast<std::ptrdiff_t>(at % TilesPerChunk) * KeptSide * KeptSide;
    }
    template <class Pixel>
    const Pixel *pixels(std::int32_t at) const
    {
        return const_cast<KeptTiles *>(this)->pixels<Pixel>(at);
    }
    // A tile's pixels as bytes, at either depth.
    std::uint8_t *bytesOf(std::int32_t at)
    {
        return bytesPerPixel == 1 ? pixels<std::uint8_t>(at)
                                  : reinterpret_cast<std::uint8_t *>(pixels<std::uint32_t>(at));
    }
    std::int32_t slotOf(int tx, int ty) const
    {
        return slot[static_cast<std::size_t>(ty) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(tx)];
    }
    std::size_t bytes() const
    {
        return chunks.size() * chunkWords() * 4 + slot.size() * sizeof(std::int32_t)
               + tiles.capacity() * sizeof(std::int32_t);
    }
};

}   // namespace platform

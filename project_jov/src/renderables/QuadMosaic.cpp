/*
 * Lays the tiles out from the top-left corner of a figure centred on the origin and draws them one
 * by one. The order is setGrid(), filling tiles, then updateGeometry(). Tile sizes and texture
 * coordinates are copied into the vertices at that point, while each tile's texture is read when
 * drawing.
 */
#include "QuadMosaic.h"

#include "ErrorManager.h"
#include "Quad.h"
#include "Renderable.h"

QuadMosaic::QuadMosaic() = default;

QuadMosaic::~QuadMosaic() = default;

void QuadMosaic::setGrid(int32_t columnCount, int32_t rowCount) {
    columns = columnCount > 0 ? columnCount : 0;
    rows = rowCount > 0 ? rowCount : 0;
    count = columns * rows;
    // Old entries keep their index, not their cell: going from 2 to 3 columns, entry 2 moves from
    // row 1, column 0 to row 0, column 2.
    tiles.resize(size_t(count), nullptr);
    vertexBuffer.resize(4 * count);
    bLaidOut = false;
}

void QuadMosaic::updateGeometry() {
    for (const Quad* tile : tiles) JOV_CHECK(tile != nullptr, "A mosaic tile was never set.");
    width = 0.0f;
    height = 0.0f;
    // Width comes from the top row and height from the first column. The extra tests keep an empty
    // grid, such as 3 x 0, from reading tiles.
    for (int32_t j = 0; j < columns && rows > 0; ++j) width += tiles[size_t(j)]->width;
    for (int32_t i = 0; i < rows && columns > 0; ++i) height += tiles[size_t(i * columns)]->height;

    Vertex* v = vertexBuffer.vertices.get();
    const JColor white(255, 255, 255, 255);
    float y = height / 2.0f;
    for (int32_t i = 0; i < rows; ++i) {
        float x = -width / 2.0f;
        const Quad* tile = nullptr;
        for (int32_t j = 0; j < columns; ++j) {
            tile = tiles[size_t(i * columns + j)];
            Vertex* k = v + 4 * (i * columns + j);
            k[0] = Vertex{tile->texLeft, tile->texTop, white, x, y, 0.0f};
            k[1] = Vertex{tile->texRight, tile->texTop, white, x + tile->width, y, 0.0f};
            k[2] = Vertex{tile->texLeft, tile->texBottom, white, x, y - tile->height, 0.0f};
            k[3] = Vertex{tile->texRight, tile->texBottom, white, x + tile->width, y - tile->height, 0.0f};
            x += tile->width;
        }
        // Steps by the row's last tile, so the tiles of a row must share one height.
        if (tile != nullptr) y -= tile->height;
    }
    vertexBuffer.commit();
    bLaidOut = true;
}

void QuadMosaic::draw(Renderable* renderable) {
    if (!bLaidOut) return;
    vertexBuffer.setColor(renderable->color, false);
    for (int32_t i = 0; i < count; ++i)
        vertexBuffer.draw(tiles[size_t(i)]->pTexture, VertexBuffer::TRIANGLE_STRIP, 4 * i, 4);
}

/*
 * Computes frame positions and the picture size without drawing anything. Both functions start at
 * pixel 1 and advance by frame size plus one, so neighbours share one gutter, and regions keep the
 * frame order.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Layout gridLayout(int count, int frameWidth, int frameHeight, int maxWidth) {
    if (count < 1 || frameWidth < 1 || frameHeight < 1) throw std::invalid_argument("empty grid");
    // As square as the frames allow, but never taller than the screen.
    const int maxColumns = std::max(1, (maxWidth - 1) / (frameWidth + 1));
    const int maxRows = std::max(1, (480 - 1) / (frameHeight + 1));
    // A square picture needs columns² x (width + 1) = count x (height + 1): five 90 x 60 frames
    // give sqrt(3.35), rounded up to 2 columns, so 3 rows and 183 x 184 pixels.
    int columns = static_cast<int>(std::ceil(std::sqrt(count * (frameHeight + 1.0) / (frameWidth + 1.0))));
    columns = std::max(columns, (count + maxRows - 1) / maxRows);
    columns = std::max(1, std::min({columns, maxColumns, count}));
    const int rows = (count + columns - 1) / columns;
    Layout layout;
    layout.width = columns * (frameWidth + 1) + 1;
    layout.height = rows * (frameHeight + 1) + 1;
    for (int i = 0; i < count; ++i) {
        Region r;
        r.left = 1 + (i % columns) * (frameWidth + 1);
        r.top = 1 + (i / columns) * (frameHeight + 1);
        r.width = frameWidth;
        r.height = frameHeight;
        layout.regions.push_back(r);
    }
    return layout;
}

Layout shelfLayout(const std::vector<Size>& frames, int maxWidth) {
    Layout layout;
    int x = 1, y = 1, shelfHeight = 0;
    for (const Size& s : frames) {
        // Checked first, so a frame that wraps is sure to fit the fresh shelf at x = 1.
        if (s.width + 2 > maxWidth) throw std::invalid_argument("frame wider than the picture");
        if (x + s.width + 1 > maxWidth) {
            x = 1;
            y += shelfHeight + 1;
            shelfHeight = 0;
        }
        Region r;
        r.left = x;
        r.top = y;
        r.width = s.width;
        r.height = s.height;
        layout.regions.push_back(r);
        x += s.width + 1;
        shelfHeight = std::max(shelfHeight, s.height);
        // x already includes the right gutter. With maxWidth 256, frames 250 x 22 and 242 x 14
        // wrap to y = 24 and give 252 x 39.
        layout.width = std::max(layout.width, x);
    }
    layout.height = y + shelfHeight + 1;
    return layout;
}

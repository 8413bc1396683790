/*
 * Draws button symbols as vector strokes on a 16 × 16 grid. PaintPicture maps that grid onto the
 * largest square centred in the area, sets a round-capped pen in the given colour and dispatches
 * on Picture to a helper that draws in grid units. save and restore bracket the transform, pen and
 * brush, so the caller's painter is unchanged afterwards.
 */
#include "qt/kit/kit_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tramlix::qt {
namespace {

// Symbols are drawn on a 16 × 16 grid, scaled to the square that fits the area.
void PaintMinimise(QPainter& p) { p.drawLine(QPointF(4, 11.5), QPointF(12, 11.5)); }

// The inset sets the cross's size. Exit passes 4, giving arms from 4 to 12; Close passes 5, giving
// a smaller cross from 5 to 11.
void PaintCross(QPainter& p, double inset) {
    p.drawLine(QPointF(inset, inset), QPointF(16 - inset, 16 - inset));
    p.drawLine(QPointF(16 - inset, inset), QPointF(inset, 16 - inset));
}

// Two V shapes, one four units below the other, make a double chevron.
void PaintChevronDown(QPainter& p) {
    QPainterPath path;
    path.moveTo(4, 5);
    path.lineTo(8, 9);
    path.lineTo(12, 5);
    path.moveTo(4, 9);
    path.lineTo(8, 13);
    path.lineTo(12, 9);
    p.drawPath(path);
}

void PaintMagnifier(QPainter& p) {
    // The handle starts at 9.5, just outside the lens's edge on the diagonal (about 6.5 + 4/√2 ≈
    // 9.3), and runs to the corner at 14.
    p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

void PaintDisk(QPainter& p) {
    QPainterPath body;
    body.moveTo(2.5, 2.5);
    body.lineTo(11.5, 2.5);
    body.lineTo(13.5, 4.5);
    body.lineTo(13.5, 13.5);
    body.lineTo(2.5, 13.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawRect(QRectF(5, 2.5, 5, 3.5));   // shutter
    p.drawRect(QRectF(4.5, 8.5, 7, 5));   // label
}

}  // namespace

void PaintPicture(QPainter& painter, const QRectF& area, Picture picture, const QColor& color) {
    // Picture::None returns before save, so nothing on the painter changes.
    if (picture == Picture::None) return;
    const double side = std::min(area.width(), area.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // For example, a 40 × 24 area at the origin gives side 24, a translation to (8, 0) and a scale
    // of 1.5, so the grid spans 24 pixels.
    painter.translate(area.center().x() - side / 2, area.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
    // The pen's 1.6 width is in grid units, so strokes thicken as the symbol grows.
    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (picture) {
    case Picture::None: break;
    case Picture::Minimise: PaintMinimise(painter); break;
    case Picture::Exit: PaintCross(painter, 4); break;
    case Picture::Expand: PaintChevronDown(painter); break;
    case Picture::Scan: PaintMagnifier(painter); break;
    case Picture::Save: PaintDisk(painter); break;
    case Picture::Close: PaintCross(painter, 5); break;
    }
    painter.restore();
}

}  // namespace tramlix::qt

// The look the windows share: their sans font and their place on the screen.
#pragma once

#include <QFont>

class QLabel;
class QWidget;

namespace ui {

// DejaVu Sans (any plain sans where it is missing) whose em is pixelSize pixels high.
QFont FormFont(int pixelSize);

// Puts a label at its place, as wide as its text needs if that is more than the given width
// (the widths were measured with another font).
void PlaceLabel(QLabel& label, QRect geometry);

// Moves a top-level window so that a frame of the given outer size is centred on its screen.
void CenterOnScreen(QWidget& window, QSize outerSize);

} // namespace ui

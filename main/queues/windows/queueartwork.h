#pragma once
// The pictures of the queue displays, drawn at their designed sizes: the frame pieces and
// close button of the wallboards, the counter's picture and the two faces of a queue window.
#include "queues/wallboardframe.h"

#include <QPixmap>

namespace dalvora::queues {

QPixmap framePiecePicture(FramePiece piece);
QPixmap frameClosePicture();
QPixmap counterPicture(QSize size);
// tmp_att_open (291 × 82) and tmp_att_close (109 × 82).
QPixmap queueWindowPicture(bool open);

} // namespace dalvora::queues

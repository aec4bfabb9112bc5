// One figure of each class, reused by the graph area for figures drawn at once and not kept.
#pragma once

#include "QFigures_Arcs.h"
#include "QFigures_Boxes.h"
#include "QFigures_Fill.h"
#include "QFigures_Lines.h"
#include "QFigures_Picture.h"
#include "QFigures_Polygons.h"
#include "QFigures_Texts.h"

#include <tuple>

namespace qarven {

struct TFigurePrototypes {
    std::tuple<TGLine, TGArrow, TGFillArea, TGEllipse, TGRotatedEllipse, TGRectangle, TGRoundRect, TGArc, TGPie, TGChord,
               TGPolygon, TGPolyLine, TGRotatedArc, TGText, TGRotatedText, TGPicture>
        Shapes;
};

}  // namespace qarven

// The 2D plot surface of a plot pane: it owns the retained plot model (the frame with its axes and titles, the
// list of plot objects and figures, the axis limits with their automatic flags, four curve styles with palettes,
// the settings of the next figure) and draws it double-buffered, redrawing only what changed where it can. The
// mouse zooms by a rubber band and keeps a history of the limits shown.
//
// Items of the list are numbered from 1 over plot objects and figures together; operations with numbers outside
// the list do nothing.
#pragma once

#include "GraphArea_Bitmap.h"
#include "GraphArea_Events.h"
#include "GraphArea_Palettes.h"
#include "PointerArray.h"
#include "QFigures_Base.h"
#include "QGraph_Curves.h"
#include "QGraph_Frame.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QMenu;

namespace qarven {

// One entry of the zoom history: the limits shown.
struct TBndContainer {
    long double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};

// What the axes were made for.
enum class TAreaPlotKind : uint8_t { None = 0, Plot2d = 1, Map = 2, Surface = 3 };

// Indexes of the six limits.
namespace Limit {
constexpr int32_t XMin = 0, XMax = 1, YMin = 2, YMax = 3, ZMin = 4, ZMax = 5;
}

// What a curve style gives to new curves and points: a size in pixels (a negative size is in tenths of a percent
// of the smaller side of the picture) and a colour that moves on through the style's palette with every curve.
struct TStyleSlot {
    int32_t Size = 0;
    TColor Colour = Colors::Green;
    bool AutoColour = true;
};

struct TFigurePrototypes;

class TGraphArea : public QWidget {
public:
    static constexpr int32_t StyleCount = 4;
    static constexpr int32_t PaletteCount = 6;  // styles 0..3, colour maps, contour maps

    explicit TGraphArea(QWidget* parent = nullptr);
    ~TGraphArea() override;

    // Events, called with the parent control (the plot pane) as sender.
    TNotifyEvent OnMouseScaleChanged, OnClick, OnDblClick;
    TAxesMouseDown OnAxesMouseDown, OnAxesMouseUp;
    TAxesMouseMove OnAxesMouseMove;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    bool MouseScaleEnabled = true;
    // Drawing is clipped to the data rectangle.
    bool ClipToData = true;
    // Adding an item to a zoomed picture brings back the limits from before the zooming.
    bool ResetHistoryOnAdd = true;

    // The background; without a colour of its own the area takes the parent's.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const;
    void SetParentColor(bool on);
    // The font of the pictures: the one set here, else the control's (Qt's, usually the parent's).
    TFont CanvasFont() const;
    void SetCanvasFont(const TFont& font);
    // The menu of a right click: the one set, or the area's own.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    QMenu* OwnPopupMenu() const { return ownPopupMenu_; }

    // PenColor: the colour of style 0, of grid surfaces and of the next figure's pen. BrushColor: the colours of
    // styles 1..3, of surfaces and maps, and of the next figure's brush. Both read the figure setting.
    TColor PenColor() const { return figureSettings_.PenColor; }
    void SetPenColor(TColor color);
    TColor BrushColor() const { return figureSettings_.BrushColor; }
    void SetBrushColor(TColor color);
    // Axis 1 X, 2 Y, any other Z. The single colours mark nothing; the common ones mark a full redraw.
    TColor AxisColor(int32_t axis) const;
    void SetAxisColor(int32_t axis, TColor color);
    TColor AxesColor() const { return AxisColor(1); }
    void SetAxesColor(TColor color);
    TColor TitleColor(int32_t axis) const;
    void SetTitleColor(int32_t axis, TColor color);
    TColor TitlesColor() const { return TitleColor(1); }
    void SetTitlesColor(TColor color);
    // The title strings (Windows-1251 with markup), axis 1 X, 2 Y, any other Z.
    const std::string& Title(int32_t axis) const { return titleText(axis); }
    void SetTitle(int32_t axis, const std::string& text);
    TGridMode ScaleGrid() const { return static_cast<TGridMode>(graph_->Graph2d->GridMode); }
    void SetScaleGrid(TGridMode mode);
    bool VerticalYTitle() const { return graph_->Graph2d->VerticalY != 0; }
    void SetVerticalYTitle(bool on);
    bool MonochromeMode() const { return monochrome_; }
    void SetMonochromeMode(bool on);

    // Limits 0..5 (see Limit); an index outside means ZMax. A limit set by value follows the data no more.
    long double GetLimit(int32_t index) const { return limits_[limitSlot(index)]; }
    bool GetLimitAuto(int32_t index) const { return limitAuto_[limitSlot(index)]; }
    void SetLimit(int32_t index, long double value);
    void SetLimitAuto(int32_t index, bool flag);
    TAxis& GetAxis(int32_t axis) const;
    TAxisTitle& GetTitleObject(int32_t axis) const;
    void SetAxisExponent(int32_t axis, int32_t exponent);
    int32_t GetAxisExponent(int32_t axis) const { return GetAxis(axis).Exponent; }
    void SetAxisExponentAuto(int32_t axis, bool flag) { GetAxis(axis).AutoExponent = flag; }
    bool GetAxisExponentAuto(int32_t axis) const { return GetAxis(axis).AutoExponent != 0; }
    void SetAxisLabelWidth(int32_t axis, int32_t width) { GetAxis(axis).LabelWidthSetting = width; }
    int32_t GetAxisLabelWidth(int32_t axis) const { return GetAxis(axis).LabelWidthSetting; }
    // Which plot objects the automatic limits follow: 0 all, 1 the first, 2 the last.
    void SetBndStyle(uint8_t source);

    // Plot objects.
    void AddCurve(std::span<const long double> x, std::span<const long double> y);
    // A point joined to the previous one.
    void AddPoint(long double x, long double y);
    // A point on its own, as a marker.
    void PutPoint(long double x, long double y);
    // A grid of nx·ny values, the first index fastest, over x0..x1 by y0..y1: a map or a surface.
    void AddGrid(std::span<const long double> z, int32_t nx, int32_t ny, long double x0, long double x1, long double y0,
                 long double y1);
    // The n-th of the plot objects (figures not counted).
    void DeletePlotObject(int32_t n);
    // Everything goes; styles with automatic colours start their palettes again.
    void Clear();
    int32_t GetObjectCount() const { return list_->Items.Count(); }
    TGCollect& Figures() { return *list_; }

    // Styles: the current one (0..3), sizes and colours of styles 1..4, colours 5 surface, 6 grid surface, 7 map.
    int32_t Style() const { return currentStyle_.Style; }
    void SetStyle(int32_t style);
    const TStyleSlot& StyleSlot(int32_t style) const { return styles_[style]; }
    void SetStyleSize(int32_t index, int32_t size);
    TColor GetStyleColor(int32_t index) const;
    void SetStyleColor(int32_t index, TColor color);
    void SetAutoColor(int32_t style, bool flag);
    void SetMarkerShape(uint8_t shape) { currentStyle_.MarkerShape = shape; }
    void SetMarkerFill(uint8_t fill) { currentStyle_.MarkerFill = fill; }
    // Slots 0..3 the styles' palettes, 4 colour maps, 5 contour maps; the language reads and writes them.
    TPalette& Palette(int32_t slot) { return palettes_[slot]; }
    void ResetPalette(int32_t slot);
    uint8_t MapMode() const { return mapMode_; }
    void SetMapMode(uint8_t mode) { mapMode_ = mode; }
    uint8_t SurfaceStyle() const { return surfaceStyle_; }
    void SetSurfaceStyle(uint8_t style) { surfaceStyle_ = style; }
    uint8_t View() const { return view_; }
    void SetView(uint8_t view) { view_ = view; }
    uint8_t ViewVariant() const { return viewVariant_; }
    void SetViewVariant(uint8_t variant) { viewVariant_ = variant; }
    // On: figure commands add figures to the list; off: they draw at once into the figure buffer.
    bool RetainedMode() const { return retainedMode_; }
    void SetRetainedMode(bool on) { retainedMode_ = on; }
    // The pen, brush and font of the next figure.
    TCanvasSettings& FigureSettings() { return figureSettings_; }

    // Figures: world coordinates; boxes by centre, width and height; angles of arcs in radians, of ellipses and
    // texts in degrees, of the other rotated figures in radians, turned about (xc, yc).
    void AddLine(long double x1, long double y1, long double x2, long double y2);
    void AddArrow(long double x1, long double y1, long double x2, long double y2);
    void AddFloodFill(long double x, long double y);
    void AddEllipse(long double x, long double y, long double width, long double height);
    void AddRectangle(long double x, long double y, long double width, long double height);
    void AddRoundRect(long double x, long double y, long double width, long double height, long double corner);
    void AddArc(long double x, long double y, long double width, long double height, long double a1, long double a2);
    void AddChord(long double x, long double y, long double width, long double height, long double a1, long double a2);
    void AddPie(long double x, long double y, long double width, long double height, long double a1, long double a2);
    void AddPolygon(std::span<const long double> x, std::span<const long double> y);
    void AddPolyLine(std::span<const long double> x, std::span<const long double> y);
    // transparent: above 0 the colour left out of the picture.
    void AddPicture(const std::string& fileName, TColor transparent, long double x1, long double y1, long double x2,
                    long double y2);
    void AddText(const std::string& text, long double x, long double y);
    void AddRotatedEllipse(long double x, long double y, long double width, long double height, long double degrees,
                           long double xc, long double yc);
    void AddRotatedText(const std::string& text, int32_t degrees, long double x, long double y, long double xc,
                        long double yc);
    void AddRotatedCircle(long double x, long double y, long double size, long double xc, long double yc, long double angle);
    void AddRotatedLine(long double x1, long double y1, long double x2, long double y2, long double angle, long double xc,
                        long double yc);
    void AddRotatedPolygon(std::span<const long double> x, std::span<const long double> y, long double angle,
                           long double xc, long double yc);
    void AddRotatedPolyLine(std::span<const long double> x, std::span<const long double> y, long double angle,
                            long double xc, long double yc);
    void AddRotatedRectangle(long double x, long double y, long double width, long double height, long double angle,
                             long double xc, long double yc);
    void AddRotatedArc(long double x, long double y, long double width, long double height, long double a1,
                       long double a2, long double angle, long double xc, long double yc);
    void AddRotatedChord(long double x, long double y, long double width, long double height, long double a1,
                         long double a2, long double angle, long double xc, long double yc);
    void AddRotatedPie(long double x, long double y, long double width, long double height, long double a1,
                       long double a2, long double angle, long double xc, long double yc);

    // List editing.
    void DeleteFigure(int32_t n);
    // Deletes items a..b (b clamped) and makes a the place where new items go.
    void DeleteFigures(int32_t a, int32_t b);
    // New items go to the end again.
    void AppendFigures() { insertPosition_ = 0; }
    void HideFigures(int32_t first, int32_t last);
    void ShowFigures(int32_t first, int32_t last);
    void MoveFigures(int32_t first, int32_t last, long double dx, long double dy);

    // Brings the pictures up to date with the model, as little as needed, and shows what changed.
    void Redraw();
    // Draws the figure at once into the figure buffer, with the current figure settings; it is not kept.
    void DrawFigureNow(TFigure& figure);
    // The immediately drawn figures are shown (the language can hide them by clearing this).
    bool FigureBufferInUse() const { return bufferInUse_; }
    void SetFigureBufferInUse(bool on);

    // The zoom history; the language reads and rewrites the entries and the cursor.
    bool ScaleBack();
    bool ScaleForward();
    bool ScaleReset();
    void PushScaleHistory();
    void ResetScaleHistory();
    TPColl<TBndContainer>& ScaleHistory() { return history_; }
    int32_t& ScaleHistoryIndex() { return historyIndex_; }

    // Asks for a file name and saves the shown picture there as BMP.
    void SaveImageAs();
    // World coordinate of an edge: 1 left, 2 bottom, 3 right, 4 top; any other k gives 0.
    long double GetEdge(int32_t k) const;
    // A copy of the picture's model, without a parent; what it does not take is listed in the source.
    std::unique_ptr<TGraphArea> Clone() const;

    // The number of the topmost item under the last press (0 for none).
    int32_t GetHitFigure() const { return hitFigure_; }
    TAreaPlotKind PlotKind() const { return plotKind_; }
    bool HasAxes() const { return hasAxes_; }
    bool HasFigures() const { return hasFigures_; }
    // The picture shown on screen: the main bitmap when there are axes or figures, else the figure buffer when it
    // is in use; none before the first redraw or when there is nothing to show.
    const QImage* ShownBitmap();
    // Pixel rectangles and world ranges of the data rectangle and of the frame, in control pixels.
    const TPlotArea& DataMapping() const { return dataMapping_; }
    const TPlotArea& FrameMapping() const { return frameMapping_; }
    bool AxesMappingValid() const { return axesMappingValid_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::string& titleText(int32_t axis) const;
    static int32_t limitSlot(int32_t index) { return index >= 0 && index < 6 ? index : Limit::ZMax; }
    void markFullRedraw() { fullRedraw_ = true; }
    QObject* eventSender() const;

    // Styles and list.
    void applyStyle(TPlot2dObject& object, bool advanceColour);
    TFigure* AddObject(std::unique_ptr<TFigure> item);
    void AddFigure(std::unique_ptr<TGFig> figure);
    void addPlot2d(std::unique_ptr<TPlot2dObject> object);
    void ForgetObject(const TFigure* item);
    void deleteItem(int32_t n);
    TFigure* item(int32_t n) const { return static_cast<TFigure*>(list_->Items.At(n)); }
    void addDirty(const TRect& bounds) { UnionBounds(dirty_, bounds); }
    template <class T, class Fill>
    void makeFigure(Fill&& fill);

    // Drawing.
    void ComputeLayout();
    TMarkerMargins autoscale(const TPlotArea& probe);
    void layoutWithFrame(const TMarkerMargins& margins);
    void layoutWithoutFrame();
    void FitFigureBuffer();
    void ClearFigureBuffer();
    void Compose();
    void RedrawFigures();
    void DrawNewFigures();
    void clipToData();
    void drawGridLines();
    // Brings the bitmaps up to date; the dirty rectangle tells what changed.
    void rebuild();
    void showDirty();

    // Interaction.
    void mouseDown(QMouseEvent* event, TShiftState extra);
    bool worldAt(int32_t x, int32_t y, long double& wx, long double& wy) const;
    bool canZoom() const { return first2d_ != nullptr || plotKind_ == TAreaPlotKind::Map; }
    void updateBand();
    void zoomToBand();
    void SaveInitialLimits();
    bool showHistoryEntry(int32_t index);

    bool axesMappingValid_ = false;
    bool bandActive_ = false;
    int32_t bandX0_ = 0, bandY0_ = 0, bandX1_ = 0, bandY1_ = 0;
    bool clicked_ = false;
    TPlotArea dataMapping_, bufferMapping_, frameMapping_;
    std::unique_ptr<TGraph> graph_;
    std::array<long double, 6> limits_{-1, 1, -1, 1, -1, 1};
    std::array<bool, 6> limitAuto_{true, true, true, true, true, true};
    uint8_t bndStyle_ = 0;
    bool fullRedraw_ = true, figuresChanged_ = false, figuresAppended_ = false;
    TRect dirty_ = EmptyBounds;  // control pixels still to show
    TPlotStyle currentStyle_;
    TAreaPlotKind plotKind_ = TAreaPlotKind::None;
    TPlot2dObject* first2d_ = nullptr;  // the plot object that made the axes appear
    TFigure* mapObject_ = nullptr;      // the current map or surface
    TPoint2d* lastPoint_ = nullptr;     // the next point joins it
    std::array<TStyleSlot, StyleCount> styles_;
    int32_t insertPosition_ = 0;  // where the next item goes; 0: at the end
    int32_t hitFigure_ = 0;
    std::unique_ptr<TFigurePrototypes> prototypes_;
    bool monochrome_ = false;
    std::array<long double, 4> initialLimits_{};
    std::array<bool, 4> initialLimitAuto_{};
    std::unique_ptr<TGCollect> list_;
    TCanvasSettings figureSettings_{0, 0, Colors::Green, Colors::Green, static_cast<uint8_t>(TBrushStyle::Clear), ""};
    // Flushing pending drawing into the images changes no picture: reading them is const.
    mutable TBitmap buffer_, main_;
    bool hasFigures_ = false, bufferInUse_ = false, hasAxes_ = false;
    TBitmap* shown_ = nullptr;
    QMenu* ownPopupMenu_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    TPColl<TBndContainer> history_;
    int32_t historyIndex_ = 0;
    TColor surfaceColour_ = Colors::Green, gridSurfaceColour_ = 0x00FF00, mapColour_ = Colors::Green;
    std::array<TPalette, PaletteCount> palettes_;
    uint8_t mapMode_ = 0, surfaceStyle_ = 0, view_ = 0, viewVariant_ = 1;
    bool retainedMode_ = true;
    std::optional<TFont> canvasFont_;
};

}  // namespace qarven

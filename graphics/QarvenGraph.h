// The plot pane: the control that the language draws into. It owns one graph area, which fills it, and forwards
// nearly every plotting operation to it; its operations are what plot statements, graph functions and the
// player's windows use. CurrentGraph is the pane that plot statements act on.
//
// The OpenGL window is not built yet: its operations are declared and do nothing (see QarvenGraph_OpenGL.cpp).
// The browser is made on demand and takes the graph's place on screen (see QarvenGraph_Browser.cpp).
#pragma once

#include "BeforeNavigate.h"
#include "GraphArea.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QMenu;

namespace qarven {

class TCleverWebBrowser;

// Which of graph and browser the pane shows.
enum class TGrMode : uint8_t { GraphMode = 0, MediaMode = 1 };

// Pixel formats of pictures the pane renders, in the order the language numbers them.
enum class TPixelFormat : uint8_t { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TQarvenGraph : public QWidget {
public:
    explicit TQarvenGraph(QWidget* parent = nullptr);
    ~TQarvenGraph() override;

    // A new pane with a copy of this one's graph area and, where they are its own, its colour and font.
    std::unique_ptr<TQarvenGraph> Clone() const;
    TGraphArea& GraphArea() const { return *area_; }

    // Colours, titles and axes.
    TColor GetAxesColor() const { return area_->AxisColor(1); }
    void SetAxesColor(TColor color);
    TColor GetAxesTitleColor() const { return area_->TitleColor(1); }
    void SetAxesTitleColor(TColor color);
    // Index 1 X, 2 Y, 3 Z; other indexes read empty and write nothing.
    std::string GetTitle(int32_t index) const;
    void SetTitle(int32_t index, const std::string& text);
    // The background; a colour equal to the axes' colour turns the axes to its complement first.
    TColor GetColor() const;
    void SetColor(TColor color);
    bool ParentColor() const { return !testAttribute(Qt::WA_SetPalette); }
    void SetParentColor(bool on);
    bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool on);
    void SetGLBackColor(TColor color);
    TGridMode GetScale_Grid() const { return area_->ScaleGrid(); }
    void SetScale_Grid(TGridMode mode) { area_->SetScaleGrid(mode); }
    TColor GetPenColor() const { return area_->PenColor(); }
    void SetPenColor(TColor color) { area_->SetPenColor(color); }
    TColor GetBrushColor() const { return area_->BrushColor(); }
    void SetBrushColor(TColor color) { area_->SetBrushColor(color); }
    bool GetScale_MouseEnabled() const { return area_->MouseScaleEnabled; }
    void SetScale_MouseEnabled(bool on) { area_->MouseScaleEnabled = on; }
    bool GetYTitle_VerticalStyle() const { return area_->VerticalYTitle(); }
    void SetYTitle_VerticalStyle(bool on) { area_->SetVerticalYTitle(on); }
    bool GetMonochromeMode() const { return area_->MonochromeMode(); }
    void SetMonochromeMode(bool on) { area_->SetMonochromeMode(on); }
    // Limits 1 XMin, 2 XMax, 3 YMin, 4 YMax, 5 ZMin, any other ZMax. A limit set by value follows the data no more.
    long double GetLimit(int32_t index) const { return area_->GetLimit(limitIndex(index)); }
    void SetLimit(int32_t index, long double value);
    void SetLimitAuto(int32_t index, bool flag) { area_->SetLimitAuto(limitIndex(index), flag); }
    // Axis 1 X, 2 Y, any other Z; the setters of exponent and label width do nothing for other axes.
    int32_t GetAxisExponent(int32_t axis) const { return area_->GetAxisExponent(axisIndex(axis)); }
    int32_t GetAxisLabelWidth(int32_t axis) const { return area_->GetAxisLabelWidth(axisIndex(axis)); }
    void SetAxisExponent(int32_t axis, int32_t exponent);
    void SetAxisLabelWidth(int32_t axis, int32_t width);
    void SetAxisExponentAuto(int32_t axis, bool flag) { area_->SetAxisExponentAuto(axisIndex(axis), flag); }
    void SetBndStyle(uint8_t source) { area_->SetBndStyle(source); }

    // Styles and plot settings.
    void SetStyle(int32_t style) { area_->SetStyle(style); }
    void SetStyleSize(int32_t index, int32_t size) { area_->SetStyleSize(index, size); }
    TColor GetStyleColor(int32_t index) const { return area_->GetStyleColor(index); }
    void SetStyleColor(int32_t index, TColor color);
    void SetAutoColor(int32_t style, bool flag) { area_->SetAutoColor(style, flag); }
    void ResetPalette(int32_t slot) { area_->ResetPalette(slot); }
    void SetPointStyleA(uint8_t shape) { area_->SetMarkerShape(shape); }
    void SetPointStyleB(uint8_t fill) { area_->SetMarkerFill(fill); }
    void SetMapMode(uint8_t mode) { area_->SetMapMode(mode); }
    void SetSurfaceStyle(uint8_t style);
    void SetView(uint8_t view);
    void SetView3d(uint8_t variant);
    void SetRetainedMode(bool on) { area_->SetRetainedMode(on); }
    bool GetRetainedMode() const { return area_->RetainedMode(); }
    int32_t GetHitFigure() const { return area_->GetHitFigure(); }
    int32_t GetObjectCount() const { return area_->GetObjectCount(); }

    // The settings of the next figure.
    TColor GetFigPenColor() const { return area_->FigureSettings().PenColor; }
    void SetFigPenColor(TColor color) { area_->FigureSettings().PenColor = color; }
    long double GetFigPenWidth() const { return area_->FigureSettings().PenWidth; }
    void SetFigPenWidth(long double width) { area_->FigureSettings().PenWidth = width; }
    long double GetFigSize() const { return area_->FigureSettings().FontSize; }
    void SetFigSize(long double size) { area_->FigureSettings().FontSize = size; }
    TColor GetFigBrushColor() const { return area_->FigureSettings().BrushColor; }
    void SetFigBrushColor(TColor color) { area_->FigureSettings().BrushColor = color; }
    uint8_t GetFigBrushStyle() const { return area_->FigureSettings().BrushStyle; }
    void SetFigBrushStyle(uint8_t style) { area_->FigureSettings().BrushStyle = style; }
    std::string GetFigText() const { return area_->FigureSettings().FontName; }
    void SetFigText(const std::string& text) { area_->FigureSettings().FontName = text; }

    // Plot objects; the values are copied.
    void AddCurve(const long double* x, const long double* y, int32_t n);
    void AddPoint(long double x, long double y) { area_->AddPoint(x, y); }
    void PutPoint(long double x, long double y) { area_->PutPoint(x, y); }
    void DeletePlotObject(int32_t n) { area_->DeletePlotObject(n); }
    // nx·ny values, the first index fastest.
    void AddGrid(const long double* z, int32_t nx, long double x0, long double x1, long double y0, long double y1, int32_t ny);
    // Everything goes, and the pane shows its graph again.
    void Clear();

    // Figures, as the graph area takes them; arcs, chords and pies take the sizes of their boxes as magnitudes.
    void AddLine(long double x1, long double y1, long double x2, long double y2) { area_->AddLine(x1, y1, x2, y2); }
    void AddArrow(long double x1, long double y1, long double x2, long double y2) { area_->AddArrow(x1, y1, x2, y2); }
    void AddFloodFill(long double x, long double y) { area_->AddFloodFill(x, y); }
    void AddEllipse(long double x, long double y, long double w, long double h) { area_->AddEllipse(x, y, w, h); }
    void AddRectangle(long double x, long double y, long double w, long double h) { area_->AddRectangle(x, y, w, h); }
    void AddRoundRect(long double x, long double y, long double w, long double h, long double corner)
    {
        area_->AddRoundRect(x, y, w, h, corner);
    }
    void AddArc(long double x, long double y, long double w, long double h, long double a1, long double a2);
    void AddChord(long double x, long double y, long double w, long double h, long double a1, long double a2);
    void AddPie(long double x, long double y, long double w, long double h, long double a1, long double a2);
    void AddPolygon(const long double* x, const long double* y, int32_t n);
    void AddPolyLine(const long double* x, const long double* y, int32_t n);
    void AddPicture(const std::string& fileName, TColor transparent, long double x1, long double y1, long double x2,
                    long double y2)
    {
        area_->AddPicture(fileName, transparent, x1, y1, x2, y2);
    }
    void AddText(const std::string& text, long double x, long double y) { area_->AddText(text, x, y); }
    void AddRotatedEllipse(long double x, long double y, long double w, long double h, long double degrees,
                           long double xc, long double yc)
    {
        area_->AddRotatedEllipse(x, y, w, h, degrees, xc, yc);
    }
    void AddRotatedText(const std::string& text, int32_t degrees, long double x, long double y, long double xc,
                        long double yc)
    {
        area_->AddRotatedText(text, degrees, x, y, xc, yc);
    }
    void AddRotatedCircle(long double x, long double y, long double size, long double xc, long double yc, long double angle)
    {
        area_->AddRotatedCircle(x, y, size, xc, yc, angle);
    }
    void AddRotatedLine(long double x1, long double y1, long double x2, long double y2, long double angle,
                        long double xc, long double yc)
    {
        area_->AddRotatedLine(x1, y1, x2, y2, angle, xc, yc);
    }
    void AddRotatedPolygon(const long double* x, const long double* y, int32_t n, long double angle, long double xc,
                           long double yc);
    void AddRotatedPolyLine(const long double* x, const long double* y, int32_t n, long double angle, long double xc,
                            long double yc);
    void AddRotatedRectangle(long double x, long double y, long double w, long double h, long double angle,
                             long double xc, long double yc)
    {
        area_->AddRotatedRectangle(x, y, w, h, angle, xc, yc);
    }
    void AddRotatedArc(long double x, long double y, long double w, long double h, long double a1, long double a2,
                       long double angle, long double xc, long double yc)
    {
        area_->AddRotatedArc(x, y, w, h, a1, a2, angle, xc, yc);
    }
    void AddRotatedChord(long double x, long double y, long double w, long double h, long double a1, long double a2,
                         long double angle, long double xc, long double yc)
    {
        area_->AddRotatedChord(x, y, w, h, a1, a2, angle, xc, yc);
    }
    void AddRotatedPie(long double x, long double y, long double w, long double h, long double a1, long double a2,
                       long double angle, long double xc, long double yc)
    {
        area_->AddRotatedPie(x, y, w, h, a1, a2, angle, xc, yc);
    }

    // List edits, drawing and zoom.
    void DeleteFigure(int32_t n) { area_->DeleteFigure(n); }
    void DeleteFigures(int32_t a, int32_t b) { area_->DeleteFigures(a, b); }
    void AppendFigures() { area_->AppendFigures(); }
    void HideFigures(int32_t a, int32_t b) { area_->HideFigures(a, b); }
    void ShowFigures(int32_t a, int32_t b) { area_->ShowFigures(a, b); }
    void MoveFigures(int32_t first, int32_t last, long double dx, long double dy) { area_->MoveFigures(first, last, dx, dy); }
    void Update() { area_->Redraw(); }
    // Paints the pane at once with its current objects.
    void Repaint();
    bool ScaleBack() { return area_->ScaleBack(); }
    bool ScaleForward() { return area_->ScaleForward(); }
    bool ScaleReset() { return area_->ScaleReset(); }
    void SaveImageAs() { area_->SaveImageAs(); }
    void PushScaleHistory() { area_->PushScaleHistory(); }
    TPColl<TBndContainer>& GetScaleHistory() { return area_->ScaleHistory(); }
    int32_t* GetScaleHistoryIndex() { return &area_->ScaleHistoryIndex(); }

    // Events: those of the graph area, which keeps them.
    const TNotifyEvent& GetOnMouseScaleChanged() const { return area_->OnMouseScaleChanged; }
    void SetOnMouseScaleChanged(TNotifyEvent handler) { area_->OnMouseScaleChanged = std::move(handler); }
    const TAxesMouseDown& GetOnAxesMouseDown() const { return area_->OnAxesMouseDown; }
    void SetOnAxesMouseDown(TAxesMouseDown handler) { area_->OnAxesMouseDown = std::move(handler); }
    const TAxesMouseDown& GetOnAxesMouseUp() const { return area_->OnAxesMouseUp; }
    void SetOnAxesMouseUp(TAxesMouseDown handler) { area_->OnAxesMouseUp = std::move(handler); }
    const TAxesMouseMove& GetOnAxesMouseMove() const { return area_->OnAxesMouseMove; }
    void SetOnAxesMouseMove(TAxesMouseMove handler) { area_->OnAxesMouseMove = std::move(handler); }
    const TNotifyEvent& GetOnClick() const { return area_->OnClick; }
    void SetOnClick(TNotifyEvent handler) { area_->OnClick = std::move(handler); }
    const TNotifyEvent& GetOnDblClick() const { return area_->OnDblClick; }
    void SetOnDblClick(TNotifyEvent handler) { area_->OnDblClick = std::move(handler); }
    const TMouseEvent& GetOnMouseDown() const { return area_->OnMouseDown; }
    void SetOnMouseDown(TMouseEvent handler) { area_->OnMouseDown = std::move(handler); }
    const TMouseEvent& GetOnMouseUp() const { return area_->OnMouseUp; }
    void SetOnMouseUp(TMouseEvent handler) { area_->OnMouseUp = std::move(handler); }
    const TMouseMoveEvent& GetOnMouseMove() const { return area_->OnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent handler) { area_->OnMouseMove = std::move(handler); }
    // The pane's own: it takes and loses the focus.
    TNotifyEvent OnEnter, OnExit;
    // The pane's own menu; the area shows it, or its own menu when there is none.
    QMenu* GetPopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu);

    // A rendering of the graph area at that size (owned by the caller); a null image when nothing is drawn.
    QImage GetBitmap(TPixelFormat format, int32_t width, int32_t height) const;
    // Prints the rendering on the printer that the print dialog chooses; false when cancelled or when the printer
    // could not start.
    bool Print(TPixelFormat format);

    // The OpenGL window (not built yet: OpenGLCreate makes none, so the others find none and do nothing).
    void OpenGLCreate(bool embedded);
    void OpenGLFree();
    void OpenGLShow();
    void OpenGLHide();
    void OpenGLSaveBitmap();
    void OpenGLRotate(long double a, long double b, long double c);
    void OpenGLScale(long double a, long double b, long double c);
    void OpenGLMonochromeOn();
    void OpenGLMonochromeOff();
    void OpenGLPrint();

    // The browser, over the pane's whole area. Navigating notes the URL in the pane's own history, which
    // HistoryBack and HistoryForward walk; the browser's history is BrowserBackBy's and BrowserForwardBy's.
    TGrMode GetGrMode() const { return grMode_; }
    void SetGrMode(TGrMode mode);
    void ShowMode(TGrMode mode);
    void ShowBrowser() { ShowMode(TGrMode::MediaMode); }
    void ShowGraph() { ShowMode(TGrMode::GraphMode); }
    // A new browser (replacing the one there is) whose event notes main-frame navigations in the history.
    void BrowserCreate();
    void SetOnBeforeNavigate(TBeforeNavigateEvent handler);
    TCleverWebBrowser* GetBrowserDispatch();
    void BrowserClose();
    void Navigate(const std::string& url);
    void NavigateNew(const std::string& url);
    // Records the URL when recording is on (a URL already there becomes current); otherwise only turns it on.
    void NoteURL(const std::string& url);
    bool GetRecordHistory() const { return recordHistory_; }
    void SetRecordHistory(bool on) { recordHistory_ = on; }
    const std::vector<std::string>& History() const { return history_; }
    int32_t HistoryIndex() const { return historyIndex_; }
    void HistoryBack(int32_t n);
    void HistoryForward(int32_t n);
    void BrowserBackBy(int32_t n);
    void BrowserForwardBy(int32_t n);
    void BrowserWrite(const std::string& html);
    void DocClear();
    void DocClose();
    void PauseMedia();
    void PlayMedia();
    // Document queries: empty without a browser or a document.
    std::string GetDocUrl() const;
    std::string GetDocDomain() const;
    std::string GetDocTitle() const;
    std::string GetDocReferrer() const;
    std::string GetDocMimeType() const;
    std::string GetDocFileSize() const;
    std::string GetDocProtocol() const;
    std::string GetDocReadyState() const;
    std::string GetDocBodyHtml() const;
    std::string GetDocEmpty() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static int32_t limitIndex(int32_t index) { return index >= 1 && index <= 5 ? index - 1 : Limit::ZMax; }
    static int32_t axisIndex(int32_t axis) { return axis == 1 || axis == 2 ? axis : 3; }
    void adopt(std::unique_ptr<TGraphArea> area);
    void setOwnColour(TColor color);
    TCleverWebBrowser& browser();
    void dropBrowser();
    // Navigates to an entry of the pane's history, when there is one at index.
    void historyGo(int64_t index);
    // Moves through the browser's own history by up to |steps| entries.
    void browserGo(int64_t steps);
    // The browser's document, made (from "empty.htm" beside the program) when missing; false when none is
    // ready in time.
    bool document();
    // The text a script gives in the document; empty without one, failure when the script gives nothing.
    std::string docText(const char* script, const char* failure = "") const;
    bool blankDocument() const;

    TGraphArea* area_ = nullptr;  // a child: Qt frees it with the pane
    QMenu* popupMenu_ = nullptr;
    TGrMode grMode_ = TGrMode::GraphMode;
    TCleverWebBrowser* browser_ = nullptr;  // a child, like the graph area
    std::vector<std::string> history_;
    int32_t historyIndex_ = -1;
    bool recordHistory_ = true;
};

// The pane that plot statements act on; none at the start, and none again when that pane goes.
extern TQarvenGraph* CurrentGraph;

}  // namespace qarven

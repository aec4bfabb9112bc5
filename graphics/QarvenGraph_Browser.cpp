// The pane's browser is not built yet. The pane records the mode it is asked for but keeps showing its graph;
// browser operations do nothing and every document query gives an empty text, as they do without a document.
#include "QarvenGraph.h"

namespace qarven {

void TQarvenGraph::ShowMode(TGrMode mode)
{
    grMode_ = mode;
    area_->setVisible(true);
}

void TQarvenGraph::BrowserCreate() {}
void TQarvenGraph::BrowserClose() { ShowGraph(); }
void TQarvenGraph::Navigate(const std::string&) {}
void TQarvenGraph::NavigateNew(const std::string&) {}
void TQarvenGraph::NoteURL(const std::string&) {}
void TQarvenGraph::HistoryBack(int32_t) {}
void TQarvenGraph::HistoryForward(int32_t) {}
void TQarvenGraph::BrowserBackBy(int32_t) {}
void TQarvenGraph::BrowserForwardBy(int32_t) {}
void TQarvenGraph::BrowserWrite(const std::string&) {}
void TQarvenGraph::DocClear() {}
void TQarvenGraph::DocClose() {}
void TQarvenGraph::PauseMedia() {}
void TQarvenGraph::PlayMedia() {}
std::string TQarvenGraph::GetDocUrl() const { return {}; }
std::string TQarvenGraph::GetDocDomain() const { return {}; }
std::string TQarvenGraph::GetDocTitle() const { return {}; }
std::string TQarvenGraph::GetDocReferrer() const { return {}; }
std::string TQarvenGraph::GetDocMimeType() const { return {}; }
std::string TQarvenGraph::GetDocFileSize() const { return {}; }
std::string TQarvenGraph::GetDocProtocol() const { return {}; }
std::string TQarvenGraph::GetDocReadyState() const { return {}; }
std::string TQarvenGraph::GetDocBodyHtml() const { return {}; }
std::string TQarvenGraph::GetDocEmpty() const { return {}; }

}  // namespace qarven

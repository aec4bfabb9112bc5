// What the plot pane's browser announces before it navigates, so that its owner can classify the name and
// cancel the navigation. Apart from the browser itself, so that the pane's users need not see the web engine.
#pragma once

#include <functional>
#include <string>

namespace qarven {

// url: the name being navigated to (Windows-1251); mainFrame: false for a navigation inside a frame of the page.
using TBeforeNavigateEvent = std::function<void(const std::string& url, bool mainFrame, bool& cancel)>;

}  // namespace qarven

#pragma once

#include <QVariantMap>

#include <functional>

class QWidget;
class ScreenHost;

namespace Shell {

// Builds the central widget of one screen of the main window. The window passes itself, so the
// form can connect to its slots (doChangeLastCalc, setFilter, gotoGuiState...), and the filter
// map the screen was opened with.
using ScreenFactory = std::function<QWidget *(ScreenHost *host, const QVariantMap &filter)>;

// Each screen's folder registers its factory once at start (see tarvo/app/screens.cpp); a later
// registration of the same state replaces the earlier one. Screens without a factory show the
// not-available panel.
void registerScreen(int guiState, ScreenFactory factory);
ScreenFactory screenFactory(int guiState);
void clearScreens();

} // namespace Shell

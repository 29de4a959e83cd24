/*
 * Maps screen numbers to factories in one process-wide hash; screenFactory() returns an empty
 * function for a number that has none, so test it before calling.
 */
#include "screenregistry.h"

#include <QHash>

namespace Shell {

namespace {
QHash<int, ScreenFactory> &factories()
{
    static QHash<int, ScreenFactory> map;
    return map;
}
} // namespace

void registerScreen(int guiState, ScreenFactory factory)
{
    factories().insert(guiState, std::move(factory));
}

ScreenFactory screenFactory(int guiState)
{
    return factories().value(guiState);
}

void clearScreens()
{
    factories().clear();
}

} // namespace Shell

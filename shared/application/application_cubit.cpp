/*
 * Builds each next root state as a changed copy of the current one and emits it only when it
 * differs.
 */
#include "shared/application/application_cubit.h"

ApplicationCubit::ApplicationCubit(QObject *parent)
    : Cubit<ApplicationCubitData>(ApplicationCubitData{}, parent)
{}

void ApplicationCubit::publish(ApplicationCubitData next)
{
    if (next == state())
        return;
    emitState(std::move(next));
}

void ApplicationCubit::refresh()
{
    // The counter's step makes the copy unequal, so publish() lets it through although the theme
    // stays.
    publish(state().myClone(state().themeTemplate, state().refreshCounterParam + 1));
}

void ApplicationCubit::setThemeTemplate(const QString &themeTemplate)
{
    publish(state().myClone(themeTemplate));
}

void ApplicationCubit::toggleTheme()
{
    const QString next = isDarkMode() ? QStringLiteral("std") : QStringLiteral("dark");
    publish(state().myClone(next, state().refreshCounterParam + 1));
}

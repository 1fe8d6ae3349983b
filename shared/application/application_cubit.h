#pragma once

#include "shared/application/application_cubit_data.h"
#include "shared/base/cubit.h"

// The root state holder: every state it publishes rebuilds the root screen; a state equal to
// the current one is not published.
class ApplicationCubit : public Cubit<ApplicationCubitData>
{
    Q_OBJECT

public:
    explicit ApplicationCubit(QObject *parent = nullptr);

    void refresh();
    void setThemeTemplate(const QString &themeTemplate);
    void toggleTheme();
    QString getThemeTemplate() const { return state().themeTemplate; }
    bool isDarkMode() const { return state().themeTemplate == QLatin1String("dark"); }

private:
    void publish(ApplicationCubitData next);
};

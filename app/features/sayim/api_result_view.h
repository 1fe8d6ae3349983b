#pragma once

#include <functional>

class MyApiResult;
class QVBoxLayout;
class QWidget;

// One server answer drawn by its loading state: idle or cancelled a reload button; loading a
// progress indicator whose cancel keeps the late answer out; loaded the page's content for
// the answer and a reload button under it.
class ApiResultView
{
public:
    struct Options
    {
        std::function<void()> onReload;
        std::function<void()> onCancel;
        // Adds what the page shows for a loaded answer.
        std::function<void(QVBoxLayout *column)> addLoaded;
        double reloadTopMargin = 50;
    };

    static QWidget *build(QWidget *context, const MyApiResult &result, Options options);
};

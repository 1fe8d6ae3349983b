#pragma once

#include <QList>

#include <functional>

class CubitForLojistikFisiEdit;
class CustomPage;
class QWidget;

// The frame of every document-flow page.
class StdLojistikFisEditUtil
{
public:
    using ContentBuilder = std::function<QWidget *(QWidget *context, CubitForLojistikFisiEdit *)>;
    using ActionListBuilder
            = std::function<QList<QWidget *>(QWidget *context, CubitForLojistikFisiEdit *)>;
    using TitleBuilder = std::function<QWidget *(QWidget *context, CubitForLojistikFisiEdit *)>;

    // A title bar with a back arrow that asks the flow (`onGoBack`), the builders' title,
    // actions and body, the flow's bottom bar, a veil over the body while the holder is busy,
    // and on the back key the back question, whose "Tamam" runs `callonOkey` and leaves.
    static CustomPage *buildSimplePage(QWidget *context,
                                       CubitForLojistikFisiEdit *holder,
                                       const ContentBuilder &content,
                                       const ActionListBuilder &actions,
                                       const TitleBuilder &title,
                                       std::function<void()> callonOkey = {});
};

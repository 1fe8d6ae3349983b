#pragma once

#include <QString>

#include <functional>

class KitDialog;
class MyApiResult;
class MyFunctionResult;
class MyHtmlRenderWidget;
class MyMessage;
class QFrame;
class QWidget;

class WidgetUtilForAlert
{
public:
    // One boxed message coloured by its type.
    static QFrame *myMessage(const MyMessage &message);
    // The boxes of the result's messages with a text; for an absent result, those of the
    // alternative's. None when there is no box.
    static QWidget *functionResult(const MyFunctionResult *result,
                                   const MyApiResult *alternativeResult = nullptr);
    // The same boxes under a close button; an empty element when there is no box.
    static QWidget *functionResultWithClose(const MyFunctionResult *result,
                                            std::function<void()> onClose,
                                            const MyApiResult *alternativeResult = nullptr);
    // A server-HTML view of an error alert holding `text` (entities encoded).
    static MyHtmlRenderWidget *alert(const QString &text);
    // "Toplama Listesinden Kaldır": "İptal" closes; "Devam" closes, then confirms.
    static KitDialog *yesNo(QWidget *context, std::function<void()> onConfirm);
};

#pragma once

#include "shared/ui/feedback/custom_alert_dialog.h"
#include "shared/ui/page/page_name.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CustomNavBar;
class QLabel;
class QToolButton;

struct CustomPageOptions
{
    // The content; the page takes it over.
    QWidget *body = nullptr;
    QString title;
    // Replaces the title text.
    QWidget *titleWidget = nullptr;
    // Title bar and body card; false: the body over the session's background.
    bool showAppBar = true;
    // A `CustomNavBar` when no `bottomNavBar` is given.
    bool showNavBar = false;
    int navIndex = 0;
    std::optional<PageName> pageName;
    // The tab switch of the screen's state holder, called by `CustomNavBar`.
    std::function<void(int)> onNavTap;
    // Colour of the body card; the theme's surface colour when none.
    std::optional<QColor> backgroundColor;
    // Title bar height; getCustomHeight(0.1, 100, 60) when none.
    std::optional<double> toolbarHeight;
    QList<QWidget *> actions;
    // At the left of the title bar; a back arrow when none and a page lies below.
    QWidget *leading = nullptr;
    std::optional<double> leadingWidth;
    double titleSpacing = 10;
    // True: `backDialog` is not asked.
    bool canPopWithoutAsking = true;
    // Asked before leaving; the page goes when it closes with false.
    std::optional<CustomAlertDialog::Params> backDialog;
    // Shown whatever `showNavBar` says.
    QWidget *bottomNavBar = nullptr;
    bool showBusyOverlay = false;
    // The busy layer covers the body only: the title bar and the bottom bar still answer.
    bool busyOverBodyOnly = false;
    // Centre of the busy layer; a circular progress indicator when none.
    QWidget *busyWidget = nullptr;
    // A tap beside the inputs takes the focus from the focused field.
    bool unfocusOnTap = true;
};

// The frame of nearly every screen: a title bar over the blue gradient, a body card with rounded
// upper corners, an optional bottom bar and busy layer, and a guard on leaving the page.
class CustomPage : public QWidget
{
    Q_OBJECT

public:
    explicit CustomPage(CustomPageOptions options, QWidget *parent = nullptr);

    // A back request (the back key, the navigator). Pops at once, or shows the question that
    // decides; returns that question, if one was shown.
    KitDialog *requestPop();

    // The states a screen redraws from.
    void setShowBusyOverlay(bool busy);
    bool isBusyOverlayShown() const;
    void setTitle(const QString &title);
    void setNavIndex(int index);
    void setBottomNavBar(QWidget *bar);

    const CustomPageOptions &options() const { return m_options; }
    QWidget *titleBar() const { return m_titleBar; }
    QWidget *bodyCard() const { return m_bodyCard; }
    // The bottom bar in use, if any.
    QWidget *bottomBar() const { return m_bottomBar; }
    QWidget *busyLayer() const { return m_busyLayer; }
    QToolButton *backButton() const { return m_backButton; }

    // Lays a page without title bar over the session's background picture.
    using BackgroundWrapper = std::function<QWidget *(QWidget *body)>;
    static void setBackgroundWrapper(BackgroundWrapper wrapper);

    static constexpr auto exitTitle = "Uygulamadan çıkmak istediğinize emin misiniz?";
    static constexpr auto exitMessage = "Çıkmak için Tamam'a devam etmek için İptal'e basınız";

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildAppBar();
    void buildBottomBar();
    void updateLeading();
    int toolbarHeight() const;

    CustomPageOptions m_options;
    QWidget *m_titleBar = nullptr;
    QWidget *m_leadingBox = nullptr;
    QLabel *m_titleLabel = nullptr;
    QToolButton *m_backButton = nullptr;
    QWidget *m_bodyArea = nullptr;
    QWidget *m_bodyCard = nullptr;
    QPointer<QWidget> m_bottomBar;
    QWidget *m_busyLayer = nullptr;
    QWidget *m_focusSink = nullptr;
    QPoint m_pressPos;
    bool m_dragHandled = false;
};

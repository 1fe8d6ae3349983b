/*
 * Checks the message box that shows a picture and a body for a message type, and the lookup of
 * asset files. The type text selects the border colour and the GIF, while the body is either a
 * plain-text title or a widget handed in by the caller. The screenshot test saves five boxes as a
 * picture for people to look at; it compares the result with nothing.
 */
#include "shared/base/util_for_assets.h"
#include "shared/ui/feedback/message_container.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A type without a colour gives an empty result, not a default colour. The whole word counts:
// "warn" is yellow, "warning" has none.
TEST(MessageContainerTest, BorderColourByTypeText)
{
    EXPECT_EQ(MessageContainer::borderColor(QStringLiteral("error")), QColor(Qt::red));
    EXPECT_EQ(MessageContainer::borderColor(QStringLiteral("success")), QColor(Qt::green));
    EXPECT_EQ(MessageContainer::borderColor(QStringLiteral("warn")), QColor(Qt::yellow));
    EXPECT_FALSE(MessageContainer::borderColor(QStringLiteral("warning")));
    EXPECT_FALSE(MessageContainer::borderColor(QStringLiteral("danger")));
    EXPECT_FALSE(MessageContainer::borderColor(QStringLiteral("info")));
}

TEST(MessageContainerTest, ShowsTheTypeGifAndTheTextOrTheHtmlElement)
{
    MessageContainer plain(QStringLiteral("error"), QStringLiteral("<b>Stok yetersiz</b>"));
    EXPECT_TRUE(plain.movie()->isValid()) << plain.movie()->fileName().toStdString();
    EXPECT_TRUE(plain.movie()->fileName().endsWith(QStringLiteral("gifs/error.gif")));
    const auto *title = plain.findChild<QLabel *>(QStringLiteral("MessageContainerTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), u"<b>Stok yetersiz</b>");
    // Plain text shows the tags as typed, so markup inside a message cannot change its look.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(plain.findChild<QLabel *>(QStringLiteral("MessageContainerPicture"))->size(),
              QSize(75, 75));

    // The container becomes the widget's parent and so deletes it; the test must not. The text
    // argument is then unused and no title label exists.
    auto *html = new QLabel(QStringLiteral("<i>rendered</i>"));
    MessageContainer rich(QStringLiteral("info"), QStringLiteral("ignored"), html);
    EXPECT_EQ(html->parentWidget(), &rich);
    EXPECT_FALSE(rich.findChild<QLabel *>(QStringLiteral("MessageContainerTitle")));
}

TEST(MessageContainerTest, Screenshot)
{
    QWidget page;
    page.resize(450, 700);
    page.setStyleSheet(QStringLiteral("background: white;"));
    auto *layout = new QVBoxLayout(&page);
    layout->addWidget(new MessageContainer(QStringLiteral("error"),
                                           QStringLiteral("Belge kaydedilemedi: stok yetersiz.")));
    layout->addWidget(new MessageContainer(QStringLiteral("success"),
                                           QStringLiteral("Belge başarıyla kaydedildi.")));
    layout->addWidget(new MessageContainer(
            QStringLiteral("warn"),
            QStringLiteral("Raf yeri seçilmedi, ön tanımlı yer kullanılacak.")));
    layout->addWidget(new MessageContainer(QStringLiteral("warning"),
                                           QStringLiteral("Kenarlıksız uyarı (warning).")));
    layout->addWidget(new MessageContainer(
            QStringLiteral("info"),
            QString(),
            new QLabel(QStringLiteral("<b>Sipariş</b> 2 satır, <i>toplam 12,5 KG</i>"))));
    // The stretch takes up the spare height, so the boxes stay together at the top.
    layout->addStretch();
    page.show();
    const QString dir = QStringLiteral(LUPRADIN_BUILD_DIR "/screens");
    // Saving an image does not create folders, so the target must exist first.
    QDir().mkpath(dir);
    const QString file = dir + QStringLiteral("/message_container.png");
    ASSERT_TRUE(page.grab().save(file));
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(UtilForAssetsTest, FindsAssetsBesideTheProgram)
{
    // The leading "assets/" may be given or left out; both forms lead to the same file.
    const QString path = UtilForAssets::path(QStringLiteral("assets/gifs/warn.gif"));
    EXPECT_EQ(path, UtilForAssets::path(QStringLiteral("gifs/warn.gif")));
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

} // namespace

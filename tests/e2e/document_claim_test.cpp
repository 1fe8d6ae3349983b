// The claim of a document before it is picked, over the three flows that claim: only the
// server's own refusal (an envelope whose "isok" is false, or HTTP 409) keeps the document
// closed; any other answer to the claim opens it.
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/flow_root_screen.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/recording_flow_message_sink.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs one tap-to-open round for each pairing of a flow with a shape of answer, so a row added to
// either table is tried against the whole of the other. A round opens the route, waits for the
// search list, queues the prepared answer for the claim, clicks the first document card, and then
// reads the holder's page and the message sink. The fake server, the clock and the navigator are
// shared by the rounds, so each one clears the recorded requests, moves the clock on and closes
// its route.
struct Flow
{
    const char *name;
    const char *route;
    const char *list;     // the request that fills the search page
    const char *property; // the property that marks a document's card
    const char *claim;
    const char *refusedText; // shown when a refusal brings no messages
};

const Flow kFlows[] = {
        {"order",
         "/Satis/SiparisTopla",
         "Listele/siparis_satis",
         "siparisRef",
         "Siparis/Toplaniyor",
         "Sipariş toplamaya alınamadı."},
        {"picking slip",
         "/Satis/ToplamaFisi",
         "Listele/toplama_fisi",
         "fisRef",
         "ToplamaFisi/Toplaniyor",
         "Toplama fişi toplamaya alınamadı."},
        {"transfer request",
         "/Transfer/Talep",
         "TalepAmbar/Liste",
         "talepRef",
         "TalepAmbar/Islem/Toplaniyor",
         "Talep toplamaya alınamadı."},
};

// A null `said` stands for the flow's own refusedText, as that wording differs per flow. The empty
// string in the opening shapes is not read, since those rounds expect no message at all.
struct Shape
{
    const char *name;
    FakeErpAnswer answer;
    bool opens;
    const char *said; // what the user reads on a refusal
};

class DocumentClaimTest : public ::testing::Test
{
protected:
    DocumentClaimTest() { flow.fixture->root->resize(450, 700); }

    // `count` is a lower bound, counted since the last clearRequests(). A true result means the
    // request has arrived, not that its answer has been handled, which is why idle() follows.
    bool waitFor(const QString &endpoint, int count)
    {
        const bool ok = QTest::qWaitFor([&] { return flow.erp.countOf(endpoint) >= count; }, 5000);
        settleWidgets();
        return ok;
    }
    // Returns at once when nothing is loading, so call it after waitFor() has seen the request;
    // before that, a load that has not begun yet would pass for a finished one.
    bool idle(CubitForLojistikFisiEdit *holder)
    {
        const bool ok = QTest::qWaitFor([&] { return !holder->isPageLoading(); }, 5000);
        settleWidgets();
        return ok;
    }
    // Cards are told by the mere presence of the property, whatever its value. Hidden widgets are
    // passed over, and null means that no card is shown.
    QWidget *firstCard(FlowRootScreen *screen, const char *property) const
    {
        for (QWidget *w : screen->currentPage()->findChildren<QWidget *>())
            if (w->property(property).isValid() && w->isVisible())
                return w;
        return nullptr;
    }

    FlowFixture flow;
};

TEST_F(DocumentClaimTest, OnlyTheServersRefusalKeepsTheDocumentClosed)
{
    // The first refusal travels with status 200 and the conflict has an empty body, so neither
    // status nor body decides alone.
    const Shape shapes[] = {
            {"granted", FakeErpAnswer::envelope(), true, ""},
            {"refused with a message",
             FakeErpAnswer::failure(200, QStringLiteral("Başka kullanıcı topluyor.")),
             false,
             "Başka kullanıcı topluyor."},
            {"refused without messages",
             FakeErpAnswer::envelope({{"isok", false}}),
             false,
             nullptr},
            {"conflict", FakeErpAnswer::raw(409, "", "text/plain"), false, nullptr},
            {"empty 200", FakeErpAnswer::raw(200, "", "application/json"), true, ""},
            {"plain text", FakeErpAnswer::raw(200, "tamam", "text/plain"), true, ""},
            {"JSON without an envelope",
             FakeErpAnswer::json(boost::json::object{{"ok", 1}}),
             true,
             ""},
            {"server error", FakeErpAnswer::raw(500, "Internal Server Error"), true, ""},
    };
    for (const Flow &f : kFlows) {
        for (const Shape &shape : shapes) {
            SCOPED_TRACE(std::string(f.name) + ", " + shape.name);
            ASSERT_TRUE(flow.openRoute(QString::fromUtf8(f.route)));
            auto *screen = qobject_cast<FlowRootScreen *>(flow.top());
            ASSERT_NE(screen, nullptr);
            settleWidgets();
            // The clock does not move by itself, and the list request waits behind the loading
            // page until this step.
            flow.clock.advance(200);
            settleWidgets();
            ASSERT_TRUE(waitFor(QString::fromUtf8(f.list), 1));
            CubitForLojistikFisiEdit *holder = screen->holder();
            ASSERT_TRUE(idle(holder));
            auto sink = std::make_shared<RecordingFlowMessageSink>();
            holder->setMessageSink(sink);
            // Past the status throttle of the previous round.
            flow.clock.advance(1100);

            const QString claim = QString::fromUtf8(f.claim);
            // Cleared after the list has loaded and before the click, so the count at the end
            // covers this round's claim only. The answer must be queued before the click sends the
            // request.
            flow.erp.clearRequests();
            flow.erp.enqueue(claim, shape.answer);
            QWidget *card = firstCard(screen, f.property);
            ASSERT_NE(card, nullptr);
            QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(10, 10));
            ASSERT_TRUE(waitFor(claim, 1));
            ASSERT_TRUE(idle(holder));
            if (shape.opens) {
                // The opening is waited for, as the page may change after the loading flag has
                // dropped.
                EXPECT_TRUE(QTest::qWaitFor(
                        [&] { return holder->isPageNamed(QStringLiteral("siparis_info")); }, 3000));
                EXPECT_TRUE(sink->texts().isEmpty()) << sink->texts().join(" | ").toStdString();
            } else {
                EXPECT_TRUE(holder->isPageNamed(QStringLiteral("siparis_arama")));
                const QString expected = QString::fromUtf8(shape.said ? shape.said : f.refusedText);
                // A refusal may reach the sink as a single text or inside a message list, so both
                // are gathered before the search.
                QStringList said = sink->texts();
                for (const auto &list : sink->lists)
                    for (const auto &m : list.messages)
                        said << m.first;
                EXPECT_TRUE(said.contains(expected)) << said.join(" | ").toStdString();
            }
            // Requests still under way are let finish first, so a repeated claim would show in the
            // count.
            ASSERT_TRUE(settleRequests());
            EXPECT_EQ(flow.erp.countOf(claim), 1);
            screen->closeRoute();
            settleWidgets();
        }
    }
}

} // namespace

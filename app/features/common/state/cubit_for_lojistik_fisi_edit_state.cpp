/*
 * Builds, copies, compares and prints the states a document flow publishes. Copies are shallow, so
 * states derived from one another point at the same page model, document and message list, and a
 * change made in place shows through the older ones too. The refresh counter is therefore what
 * tells a state before such a change from the one after it. Equality and hash must stay in step:
 * what one compares by identity or by content, the other hashes the same way.
 */
#include "app/features/common/state/cubit_for_lojistik_fisi_edit_state.h"

#include <QHash>
#include <QStringList>

CubitForLojistikFisiEditState::CubitForLojistikFisiEditState()
    : CubitForLojistikFisiEditState(std::make_shared<SimplePageState>(),
                                    std::make_shared<TemelLojistikFisi>(),
                                    std::make_shared<MyMessageList>(),
                                    0,
                                    emptySearchList())
{}

// A null list is replaced by the shared empty one because comparison, hash and text dereference
// searchList unchecked. The other three pointers are stored as given.
CubitForLojistikFisiEditState::CubitForLojistikFisiEditState(
        std::shared_ptr<SimplePageState> pageState_,
        std::shared_ptr<TemelLojistikFisi> fis_,
        std::shared_ptr<MyMessageList> messageList_,
        int refreshCounter_,
        std::shared_ptr<const SearchList> searchList_)
    : pageState(std::move(pageState_))
    , fis(std::move(fis_))
    , messageList(std::move(messageList_))
    , refreshCounter(refreshCounter_)
    , searchList(searchList_ ? std::move(searchList_) : emptySearchList())
{}

std::shared_ptr<const CubitForLojistikFisiEditState::SearchList>
CubitForLojistikFisiEditState::emptySearchList()
{
    // Built once, on the first call; the const element type keeps holders of the pointer from
    // adding items to it.
    static const auto empty = std::make_shared<const SearchList>();
    return empty;
}

CubitForLojistikFisiEditState CubitForLojistikFisiEditState::copyWithCounter(int counter) const
{
    CubitForLojistikFisiEditState next = *this;
    next.refreshCounter = counter;
    return next;
}

// Since lists compare by content, clearing an already empty list gives a state equal to the old
// one unless the counter changes too.
CubitForLojistikFisiEditState CubitForLojistikFisiEditState::copyWithEmptySearchList() const
{
    CubitForLojistikFisiEditState next = *this;
    next.searchList = std::make_shared<const SearchList>();
    return next;
}

bool CubitForLojistikFisiEditState::operator==(const CubitForLojistikFisiEditState &other) const
{
    if (pageState != other.pageState || messageList != other.messageList
        || refreshCounter != other.refreshCounter)
        return false;
    // The same pointer passes at once; two separate documents pass only with equal content, and a
    // null one equals only another null.
    if (fis != other.fis && !(fis && other.fis && *fis == *other.fis))
        return false;
    return searchList == other.searchList || *searchList == *other.searchList;
}

std::size_t CubitForLojistikFisiEditState::hashCode() const
{
    // The document goes in by content, not by address, as two separate but equal documents make
    // equal states.
    std::size_t seed = qHashMulti(0,
                                  QStringLiteral("CubitForLojistikFisiEditState"),
                                  quintptr(pageState.get()),
                                  fis ? fis->hashCode() : 0,
                                  quintptr(messageList.get()),
                                  refreshCounter);
    for (const SimpleListableItem &item : *searchList)
        seed = qHashMulti(seed, item.hashCode());
    return seed;
}

QString CubitForLojistikFisiEditState::toString() const
{
    const QString page = pageState ? QStringLiteral("SimplePageState(pageName: ")
                                             + pageState->pageName + QStringLiteral(", busy: ")
                                             + (pageState->busy ? QStringLiteral("true")
                                                                : QStringLiteral("false"))
                                             + QStringLiteral(", menuIndex: ")
                                             + QString::number(pageState->forcedMenuIndex)
                                             + QLatin1Char(')')
                                   : QStringLiteral("null");
    const QString document
            = fis ? QStringLiteral("TemelLojistikFisi(reference: ")
                              + QString::number(fis->reference) + QStringLiteral(", voucherNo: ")
                              + fis->voucherNo + QStringLiteral(", satirlar: ")
                              + QString::number(fis->satirlar.size()) + QLatin1Char(')')
                  : QStringLiteral("null");
    QStringList items;
    // An item without a code still takes its place: codes A, none, B print as "A, , B".
    for (const SimpleListableItem &item : *searchList)
        items.append(item.code.value_or(QString()));
    return QStringLiteral("CubitForLojistikFisiEditState(pageState: ") + page
           + QStringLiteral(", fis: ") + document + QStringLiteral(", messageList: ")
           + (messageList ? messageList->toString() : QStringLiteral("null"))
           + QStringLiteral(", refreshCounter: ") + QString::number(refreshCounter)
           + QStringLiteral(", searchList: [") + items.join(QStringLiteral(", "))
           + QStringLiteral("])");
}

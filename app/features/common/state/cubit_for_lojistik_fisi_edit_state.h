#pragma once

#include "shared/base/my_message_list.h"
#include "shared/objects/base/simple_listable_item.h"
#include "shared/objects/base/simple_page_state.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <memory>

// One published state of a document flow. Every state of one holder shares the same page
// model, document and message list; states differ in their counter (and, in principle, in the
// found items).
class CubitForLojistikFisiEditState
{
public:
    using SearchList = QList<SimpleListableItem>;

    // A fresh page model, an empty document and message list, counter 0, no found items.
    CubitForLojistikFisiEditState();
    CubitForLojistikFisiEditState(std::shared_ptr<SimplePageState> pageState,
                                  std::shared_ptr<TemelLojistikFisi> fis,
                                  std::shared_ptr<MyMessageList> messageList,
                                  int refreshCounter,
                                  std::shared_ptr<const SearchList> searchList);

    std::shared_ptr<SimplePageState> pageState;
    std::shared_ptr<TemelLojistikFisi> fis;
    std::shared_ptr<MyMessageList> messageList;
    int refreshCounter = 0;
    // Read only; compared by content.
    std::shared_ptr<const SearchList> searchList;

    // The same shared objects with another counter.
    CubitForLojistikFisiEditState copyWithCounter(int counter) const;
    // The same shared objects with a new empty list of found items.
    CubitForLojistikFisiEditState copyWithEmptySearchList() const;

    bool operator==(const CubitForLojistikFisiEditState &other) const;
    std::size_t hashCode() const;
    QString toString() const;

    // The one empty list that new states start with.
    static std::shared_ptr<const SearchList> emptySearchList();
};

#pragma once

#include "services/TypedInput.h"

#include <QLineEdit>
#include <QString>

// A box over a grid of a tab, registered as its grid's owner registers what the grid holds typed; the test
// says whether it holds anything and whether its save goes through, and reads how often it was saved. A
// refill of the tab drops what it holds (Refill).
class TypedBox : public TypedInput {
public:
    explicit TypedBox(QWidget* view) : box(new QLineEdit(view)) {}
    bool HoldsTypedInput() const override { return holds; }
    bool SaveTypedInput() override {
        ++saves;
        if (saveStores) holds = false;
        return saveStores;
    }
    QString TypedInputCaption() const override { return QStringLiteral("项目小类"); }
    void Refill() {
        CheckRefillAnswered(std::source_location::current());
        holds = false;
    }
    void CloseTyping() override { box->hide(); }

    // Owned by the tab's view.
    QLineEdit* box;
    bool holds = false;
    bool saveStores = true;
    int saves = 0;
};

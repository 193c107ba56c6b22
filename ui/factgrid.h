#pragma once

#include <QTableWidget>

#include <optional>

#include "core/classfacts.h"
#include "core/factstate.h"
#include "core/missedfacts.h"

namespace ui {

// One grid of the progress grid window: a cell for each fact of one kind, the
// first operand down and the second across, 1 to GridSize, coloured by how often
// the fact was missed or by how well it is known. The grid is one focus stop: Tab
// enters and leaves it, the arrow, Home/End and page keys move between the cells,
// and there is always a current cell once it has the focus. Screen readers read
// each cell as the fact and its state, and each header as the operand it stands
// for.
class FactGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit FactGrid(core::FactKind kind, QWidget *parent = nullptr);

    // The facts the class works on are outlined, and a screen reader says so;
    // with none chosen, no cell is. Applies from the next Show call.
    void SetClassFacts(const std::optional<core::ClassFacts> &facts) { classFacts_ = facts; }
    bool IsClassFact(const core::Fact &fact) const { return classFacts_ && classFacts_->Contains(fact); }

    // Colours, counts and texts of every cell from the tallies.
    void ShowTallies(const core::MissedTallies &tallies);
    // Colours, marks and texts of every cell from the facts' states.
    void ShowFluency(const core::FactStates &states);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    // A cell with its text, colours, tooltip and the text screen readers read.
    void setCell(const core::Fact &fact, const QString &text, const QColor &background, const QColor &foreground,
        const QString &state);

    core::FactKind kind_;
    std::optional<core::ClassFacts> classFacts_;
};

} // namespace ui

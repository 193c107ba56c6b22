/*
 * Measures whether texts fit the controls that show them, reports cut texts, overlaps and doubled
 * access keys, and adjusts windows for translations and right-to-left languages. The measuring
 * helpers serve both the reports and the fitting, so both judge a label, radio button or check box
 * by the same size. The reporting functions only read the window. At run time a filter on the
 * application catches a window's first show, mirrors the window and then fits its texts. Dynamic
 * properties on the window remember that this was done and which way round it stands.
 */
#include "textfit.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTextDocument>

#include "language.h"

namespace ui {

namespace {

// Names of dynamic properties kept on the window itself: the first marks a window already handled
// at its first show, the second holds whether its controls now stand mirrored.
constexpr char Fitted[] = "tavrinTextsFitted";
constexpr char Mirrored[] = "tavrinMirroredRightToLeft";

bool shown(const QWidget *widget, const QWidget *window)
{
    // isVisibleTo() asks whether the widget would show once the window does, so a window can be
    // examined before it is on screen. A control without width or height shows no text that could
    // be cut.
    return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

// Placed by hand (twips), not by a layout: such a control keeps its designed
// place and size whatever its text, unless it is made to fit.
bool placedByHand(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || !parent->layout())
        return true;
    // indexOf() gives -1 for a widget the parent's layout does not hold, so a control set by hand
    // beside a layout still counts as placed by hand.
    return parent->layout()->indexOf(const_cast<QWidget *>(widget)) < 0;
}

// Markup must not be measured as if it were drawn: "<b>8</b>" gives "8". AutoText labels are put
// to the same test, Qt::mightBeRichText, that decides whether their text is taken as rich.
QString plainText(const QLabel *label)
{
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    return label->text();
}

// The room a label needs for its text, one line per line of the text, or
// wrapped at its present width.
QSize neededFor(const QLabel *label)
{
    // contentsRect() leaves out the frame but not the label's margin and indent, so these are
    // added to the text's size. With margin 2, indent 5 and a text of 100x16 the label needs
    // 109x20: the indent counts in the width only.
    const QRect room = label->contentsRect();
    const int margin = 2 * label->margin() + (label->indent() > 0 ? label->indent() : 0);
    const QString text = plainText(label);
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        // The height of 100000 leaves the wrapped text free to run down as far as it must; qMax
        // keeps the wrapping width at least 1 when the margins use up the room.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, qMax(1, room.width() - margin), 100000),
            int(label->alignment()) | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        return {wrapped.width() + margin, wrapped.height() + 2 * label->margin()};
    }
    const QRect lines = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, text);
    return {lines.width() + margin, lines.height() + 2 * label->margin()};
}

// The width of the text's widest word: wrapping cannot make the text narrower.
int widestWord(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    qsizetype start = 0;
    // Runs one step past the last character so that a word ending the text is measured too. Spaces
    // in a row leave at equal to start and add no empty word; an empty text gives 0.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at].isSpace()) {
            if (at > start)
                widest = qMax(widest, metrics.horizontalAdvance(text.sliced(start, at - start)));
            start = at + 1;
        }
    }
    return widest;
}

// A caption as it is drawn: each access-key "&" gone, "&&" shown as "&".
QString withoutAccessKeys(const QString &caption)
{
    QString drawn;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        // Skips the "&" and takes the next character as it is, so "&Check" gives "Check" and "A &&
        // B" gives "A & B". An "&" at the very end has nothing to mark and is kept.
        if (caption[at] == QLatin1Char('&') && at + 1 < caption.size())
            ++at;
        drawn += caption[at];
    }
    return drawn;
}

// The width a button needs for its text: a push button its text and the style's
// margins (not the least width the style gives every push button), a radio button
// or check box its mark, the gap and its text.
int widthNeeded(const QAbstractButton *button)
{
    const int textWidth = button->fontMetrics().horizontalAdvance(withoutAccessKeys(button->text()));
    const QStyle *style = button->style();
    if (qobject_cast<const QRadioButton *>(button))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button) + textWidth;
    if (qobject_cast<const QCheckBox *>(button))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button) + textWidth;
    // As the push button sizes itself, but without a caption in the style option,
    // which would add the style's least width for captioned buttons.
    QStyleOptionButton option;
    option.initFrom(button);
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // An icon adds its own width and a gap of 4: a text 40 wide with an icon 16 wide asks for
    // contents 60 wide, to which the style adds its margins.
    const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return style
        ->sizeFromContents(
            QStyle::CT_PushButton, &option, QSize(textWidth + iconWidth, button->fontMetrics().height()), button)
        .width();
}

// A line's glyphs stand above the font's descent: a label as high as the text
// without its last descent still shows it whole.
int heightSlack(const QWidget *widget)
{
    return widget->fontMetrics().descent();
}

// Falls back to the class name, so a control without an object name can still be told in a report.
QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

bool hasText(const QWidget *widget)
{
    // Bevel controls are known by having a "caption" property, whatever their class. A group box
    // ends at the false below, so one framing its siblings counts neither as overlapping them nor
    // as standing in their way.
    if (widget->metaObject()->indexOfProperty("caption") >= 0 && !qobject_cast<const QGroupBox *>(widget))
        return !widget->property("caption").toString().trimmed().isEmpty();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().trimmed().isEmpty();
    return false;
}

// Nothing else of the parent's shown children stands in `place`.
bool roomIsFree(const QWidget *widget, const QRect &place)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return true;
    const QList<QWidget *> siblings = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *other : siblings) {
        // Only siblings with a text of their own block the place.
        if (other == widget || !other->isVisibleTo(parent) || !hasText(other))
            continue;
        // A sibling that already overlaps the widget where it stands does not block it; otherwise
        // an overlap in the design would stop the control from ever growing.
        if (other->geometry().intersects(place) && !other->geometry().intersects(widget->geometry()))
            return false;
    }
    // QRect::right() is left + width - 1, so the last column inside a parent 200 wide is 199: a
    // place ending at 199 fits, one ending at 200 does not. The bottom edge follows the same rule.
    return place.right() < parent->width() && place.bottom() < parent->height();
}

} // namespace

// Sorts each shown control into the first kind that matches and measures it by that kind's rule.
// One pixel too many in width is let pass, so rounding in the font metrics raises no report.
QList<TextMisfit> FindTextMisfits(QWidget *window)
{
    QList<TextMisfit> misfits;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!shown(widget, window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A label showing a picture has a pixmap with a non-zero cache key; it has no text to
            // measure.
            if (label->text().trimmed().isEmpty() || label->pixmap().cacheKey() != 0)
                continue;
            const QSize needed = neededFor(label);
            const QSize room = label->contentsRect().size();
            if (needed.width() > room.width() + 1 || needed.height() > room.height() + heightSlack(label))
                misfits.push_back({label, plainText(label),
                    QStringLiteral("needs %1x%2, has %3x%4")
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(room.width())
                        .arg(room.height())});
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().trimmed().isEmpty())
                continue;
            const int needed = widthNeeded(button);
            if (needed > button->width() + 1)
                misfits.push_back(
                    {button, button->text(), QStringLiteral("needs %1 wide, has %2").arg(needed).arg(button->width())});
        } else if (widget->metaObject()->indexOfProperty("caption") >= 0) {
            // A bevel panel or button: its caption is wrapped at words and centred
            // inside the bevel.
            const QString caption = widget->property("caption").toString();
            if (caption.trimmed().isEmpty())
                continue;
            // The bevel takes 4 pixels at the left and right and 3 at the top and bottom: a panel
            // of 100x30 leaves 92x24 for its caption.
            const QRect room = widget->rect().adjusted(4, 3, -4, -3);
            const QFontMetrics metrics(widget->font());
            const QString plain = withoutAccessKeys(caption);
            const QRect wrapped
                = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, plain);
            // Wrapping hides a width problem unless a single word is too wide, so the width is
            // judged by the widest word and the height by the wrapped text.
            if (widestWord(metrics, plain) > room.width() + 1 || wrapped.height() > room.height() + metrics.descent())
                misfits.push_back({widget, caption,
                    QStringLiteral("needs %1x%2, has %3x%4")
                        .arg(wrapped.width())
                        .arg(wrapped.height())
                        .arg(room.width())
                        .arg(room.height())});
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            if (box->title().isEmpty())
                continue;
            // The title needs 16 pixels beyond its text. A title 90 wide needs 106, so a box 105
            // wide still passes within the tolerance and one 104 wide is reported.
            const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
            if (needed > box->width() + 1)
                misfits.push_back(
                    {box, box->title(), QStringLiteral("needs %1 wide, has %2").arg(needed).arg(box->width())});
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
                QStyleOptionHeader option;
                option.initFrom(header);
                option.section = section;
                option.text = text;
                option.fontMetrics = header->fontMetrics();
                // The style works out the width from the option's text and font metrics, its own
                // margins included, so the contents size passed in stays empty. Columns are judged
                // one by one, and a header can appear in the list several times.
                const int needed
                    = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
                if (!text.isEmpty() && needed > header->sectionSize(section) + 1)
                    misfits.push_back({header, text,
                        QStringLiteral("column %1 needs %2 wide, has %3")
                            .arg(section)
                            .arg(needed)
                            .arg(header->sectionSize(section))});
            }
        }
    }
    return misfits;
}

QStringList OverlappingTexts(QWidget *window)
{
    QStringList pairs;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!shown(widget, window) || !hasText(widget))
            continue;
        const QList<QWidget *> siblings = widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *other : siblings) {
            // Both controls of a pair meet each other in these loops; comparing addresses lets
            // only one of the two meetings through, so a pair is reported once and no control is
            // paired with itself.
            if (other <= widget || !shown(other, window) || !hasText(other))
                continue;
            if (widget->geometry().intersects(other->geometry())) {
                QStringList names {nameOf(widget), nameOf(other)};
                // Addresses differ from run to run, so the names within a pair, and below the
                // pairs themselves, are sorted to give lists that can be compared.
                names.sort();
                pairs << names.join(QLatin1Char('/'));
            }
        }
    }
    pairs.sort();
    return pairs;
}

namespace {

// The access key of a caption ("&Check" gives 'c'), or none; "&&" is a drawn "&".
QChar accessKeyOf(const QString &caption)
{
    // Stops before the last character, since an "&" there has no key after it. "A && &B" steps
    // over the "&&" as a whole and gives 'b'. Lower case makes "&Check" and "&close" count as the
    // same key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// Collects the keys of one scope (a window, a menu), noting each key taken twice.
class KeyScope {
public:
    KeyScope(QString scope, QStringList *clashes)
        : scope_(std::move(scope))
        , clashes_(clashes)
    { }
    void take(const QString &caption)
    {
        const QChar key = accessKeyOf(caption);
        if (key.isNull())
            return;
        // The first caption keeps the key and later ones are reported against it: three captions
        // with the same key give two lines, both naming the first.
        if (const auto it = keys_.constFind(key); it != keys_.constEnd())
            *clashes_ << QStringLiteral("%1 Alt+%2: %3 / %4").arg(scope_, QString(key).toUpper(), *it, caption);
        else
            keys_.insert(key, caption);
    }

private:
    QString scope_;
    // Belongs to the caller and must outlive the scope; the scopes of a window and its menus write
    // into the same list.
    QStringList *clashes_;
    QHash<QChar, QString> keys_;
};

// A new scope for each menu, submenus included, so the same key in two menus is no clash, while
// two items of one menu are compared.
void takeMenuKeys(const QMenu *menu, QStringList *clashes)
{
    KeyScope items(nameOf(menu), clashes);
    for (const QAction *action : menu->actions()) {
        items.take(action->text());
        if (action->menu())
            takeMenuKeys(action->menu(), clashes);
    }
}

} // namespace

QStringList AccessKeyClashes(QWidget *window)
{
    QStringList clashes;
    KeyScope keys(nameOf(window), &clashes);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden and disabled controls are left out, so controls on pages that never show together
        // may share a key.
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        // A label counts only with a buddy, a group box only when checkable and a bevel control
        // only when it can take the focus: without these the key would have nothing to act on.
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            keys.take(button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
            keys.take(label->text());
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget); group && group->isCheckable())
            keys.take(group->title());
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                keys.take(tabs->tabText(i));
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            // The titles share the window's scope with its buttons and tabs, since all of them
            // answer to Alt at the same time; the items below a title go into their menu's own
            // scope.
            for (const QAction *action : bar->actions()) {
                keys.take(action->text());
                if (action->menu())
                    takeMenuKeys(action->menu(), &clashes);
            }
        } else if (widget->metaObject()->indexOfProperty("caption") >= 0 && widget->focusPolicy() != Qt::NoFocus)
            keys.take(widget->property("caption").toString());
    }
    clashes.sort();
    return clashes;
}

void FitTexts(QWidget *window)
{
    if (LanguageInUse().isEmpty())
        return;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) || !placedByHand(widget))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().trimmed().isEmpty() || label->pixmap().cacheKey() != 0)
                continue;
            QSize needed = neededFor(label);
            const QSize room = label->contentsRect().size();
            if (needed.width() <= room.width() + 1 && needed.height() <= room.height() + heightSlack(label))
                continue;
            // Wrapping helps only if the widest word fits the present width; otherwise the label
            // stays on its lines. The size is measured again afterwards, because wrapping trades
            // width for height.
            if (needed.width() > room.width() + 1 && !label->wordWrap()
                && widestWord(label->fontMetrics(), plainText(label)) <= room.width()) {
                label->setWordWrap(true);
                needed = neededFor(label);
            }
            if (needed.height() > room.height() + heightSlack(label)) {
                QRect place = label->geometry();
                // Adds only the missing height, so the frame around the contents is kept: a label
                // 20 high with 16 of room and a need of 32 becomes 36. If that place is taken, the
                // label keeps its size but stays wrapped.
                place.setHeight(place.height() + needed.height() - room.height());
                if (roomIsFree(label, place))
                    label->setGeometry(place);
            }
        } else if (qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget)) {
            auto *button = static_cast<QAbstractButton *>(widget);
            const int needed = widthNeeded(button);
            if (needed <= button->width() + 1)
                continue;
            QRect place = button->geometry();
            // The side with the mark stays put. Right to left, a button whose right edge is 199
            // and which needs 120 gets its left edge at 80; left to right, the left edge stays and
            // the width grows.
            if (button->layoutDirection() == Qt::RightToLeft)
                place.setLeft(place.right() - needed + 1);
            else
                place.setWidth(needed);
            if (roomIsFree(button, place))
                button->setGeometry(place);
        }
    }
}

void MirrorForRightToLeft(QWidget *window)
{
    // Turned once for right to left, and back once for left to right.
    const bool rightToLeft = window->layoutDirection() == Qt::RightToLeft;
    // A window never mirrored has no such property, which reads as false and so as left to right.
    // Calling this again without a change of direction moves nothing.
    if (window->property(Mirrored).toBool() == rightToLeft)
        return;
    window->setProperty(Mirrored, rightToLeft);
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        QWidget *parent = widget->parentWidget();
        // Windows of their own, controls held by a layout and the direct children of a main window
        // are not moved: their places are not offsets set by hand within the parent.
        if (widget->isWindow() || !parent || !placedByHand(widget) || parent->inherits("QMainWindow"))
            continue;
        // Only the window's own controls: the parts of Qt's composite controls (a
        // list's viewport, a spin box's editor, a menu bar's extension) are placed
        // by those controls themselves, for either direction.
        if (widget->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QAbstractScrollArea *>(parent))
            continue;
        static const char *const composites[] = {"QAbstractSpinBox", "QComboBox", "QMenuBar", "QStatusBar", "QToolBar",
            "QTabBar", "QTabWidget", "QDialogButtonBox", "QSplitter", "QAbstractButton", "QLineEdit"};
        if (std::any_of(std::begin(composites), std::end(composites),
                [parent](const char *name) { return parent->inherits(name); }))
            continue;
        QRect place = widget->geometry();
        // In a parent 300 wide, a control at 10 with width 50 has its right edge at 59 and moves
        // to 240, leaving 10 free on the right. The same step takes it from 240 back to 10, as
        // long as the parent's width is unchanged.
        place.moveLeft(parent->width() - place.right() - 1);
        widget->setGeometry(place);
    }
}

namespace {

class FitOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, this sees the events of all its widgets, so the cheap test
        // of the event type comes first. Child widgets are passed over, as they are handled with
        // their window.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !widget->property(Fitted).toBool()) {
                // Marked before the work, so a window hidden and shown again is not fitted twice.
                widget->setProperty(Fitted, true);
                // Mirroring must come first: FitTexts looks for free room around each control and
                // needs the controls at their final places.
                MirrorForRightToLeft(widget);
                FitTexts(widget);
            }
        }
        // The base class returns false, so the window still receives its show event.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void FitTextsOfEveryWindow()
{
    static FitOnShow *filter = nullptr;
    // Needs the application object to exist already. The filter is made once and owned by it; a
    // second call changes nothing, where a second filter would only repeat the checks.
    if (!filter) {
        filter = new FitOnShow(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace ui

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "propertybag.h"

namespace platform {

// A window's layout data: the stored property bag of each of its hosted controls,
// in the window's order. Text form (UTF-8):
//
//   # leading comment lines, kept as they are
//
//   [TimesButtons(3)]
//   _extentx = i32 8493
//   caption = str "Quit"
//
//   [TimesButtons(2)]
//   ...
//
// A section names the control, with its index in its control array in brackets.
// A bad line is recorded against its section (the rest of it still loads), so that
// only that control reports it.
class LayoutData {
public:
    struct Section {
        QString control;
        PropertyBag bag;
        // The first bad line of the section, as "line N: reason"; empty when none.
        QString error;
    };

    static LayoutData parse(const QByteArray &text);
    QByteArray toText() const;

    // A problem outside any section (empty when none).
    QString error() const { return m_error; }
    QStringList header() const { return m_header; }
    void setHeader(const QStringList &lines) { m_header = lines; }
    const QList<Section> &sections() const { return m_sections; }
    // The section of a control, matched without regard to case; null if none.
    const Section *section(const QString &control) const;
    void addSection(const QString &control, const PropertyBag &bag);

    // "Name(3)" for index 3, "Name" for -1.
    static QString sectionName(const QString &control, int index);

private:
    QStringList m_header;
    QList<Section> m_sections;
    QString m_error;
};

} // namespace platform

#pragma once

// Shared by the tests that host the bevel button: Rimbo is loaded from the build's
// program folder through the forms runtime, never linked; the component registry
// is a file of the test's own.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "platform/controlapi.h"
#include "platform/forms/common/formsupport.h"
#include "platform/forms/host/bevelbutton.h"
#include "platform/forms/host/controlruntime.h"
#include "platform/runtime/program.h"

namespace rimbotest {

// Points the program folder at the build's bin folder and the registry at `dir`.
inline void useBuildFolders(const QTemporaryDir &dir)
{
    platform::SetProgramPath(std::string(TAVRIN_BIN_DIR) + "/tavrin");
    qputenv("TAVRIN_COMPONENT_REGISTRY", QDir(dir.path()).filePath(QStringLiteral("components")).toLocal8Bit());
}

// One button's layout section with the given extent in twips.
inline QByteArray buttonLayout(
    const QString &control, int widthTwips, int heightTwips, const QByteArray &entries = QByteArray())
{
    QByteArray text = "[" + control.toUtf8() + "]\n";
    text += "_extentx = i32 " + QByteArray::number(platform::twipsToHmm(widthTwips)) + "\n";
    text += "_extenty = i32 " + QByteArray::number(platform::twipsToHmm(heightTwips)) + "\n";
    text += entries;
    return text;
}

// A named child widget of the control (Pnl1, Img1), found through Qt's object tree:
// the control's classes belong to the library's own copy of the forms layer, so the
// test reads them through Qt properties only.
inline QWidget *part(platform::BevelButton *button, const char *name)
{
    return button->widget() ? button->widget()->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

inline int face(platform::BevelButton *button)
{
    return part(button, "Pnl1")->property("bevelOuter").toInt();
}

inline int buttonUp(platform::BevelButton *button)
{
    return button->widget()->property("buttonUp").toInt();
}

// Counts the writes to a font object.
class FontWriteCounter final : public ctl::IFontObserver {
public:
    explicit FontWriteCounter(ctl::IFontObject *font)
        : m_font(font)
    {
        m_font->addRef();
        m_font->addObserver(this);
    }
    ~FontWriteCounter()
    {
        m_font->removeObserver(this);
        m_font->release();
    }
    void fontChanged(ctl::IFontObject *) override { ++writes; }
    int writes = 0;

private:
    ctl::IFontObject *m_font;
};

} // namespace rimbotest

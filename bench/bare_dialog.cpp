// The floor for the program's launch: a bare Qt Widgets dialog about the size of
// the login dialog, with a label, a text box and two buttons, built in the same
// tree with the same flags. It shows itself and waits, as the login does.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare Qt Dialog"));
    dialog.setFixedSize(263, 151);
    auto *label = new QLabel(QStringLiteral("First name"), &dialog);
    label->setGeometry(16, 16, 230, 20);
    auto *name = new QLineEdit(&dialog);
    name->setGeometry(16, 44, 230, 24);
    name->setMaxLength(8);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(16, 100, 100, 30);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setGeometry(146, 100, 100, 30);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.show();
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}

#pragma once

#include <QString>
#include <QTranslator>

// Translates every text into itself in brackets, so a test sees which
// texts went through the translation and were taken anew when the
// language changed. "%1" and "%n" stay, so what is filled in still shows.
class MarkingTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
};

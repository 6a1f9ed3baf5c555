#pragma once
// The lines a label lays its text out in at its width: each paragraph broken
// where a word no longer fits, each line without the blanks around it.
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <vector>

namespace vlmtest {

inline std::vector<QString> linesOf(const QLabel& label) {
    std::vector<QString> lines;
    const int width = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
    for (const QString& paragraph : label.text().split(u'\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

}  // namespace vlmtest

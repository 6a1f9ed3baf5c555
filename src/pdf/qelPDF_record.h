#pragma once
// A seam for tests: every text line the writers draw, as it lands on the page.
#include <functional>
#include <string>

namespace qelpdf {

// One line of text on a page, in points from the top-left corner of the page.
struct DrawnText {
    std::string file;  // the document's file name
    int document = 0;  // which writing of a document: each PDFBeginDoc counts one up
    int page = 0;
    std::string text;  // as written, in Windows-1252
    std::string font;  // the metric file's font name, e.g. "Helvetica-Bold"
    int size = 0;
    double x = 0;         // where the text starts
    double baseline = 0;  // the text's baseline
    double width = 0;     // the advance of the whole text
    // The box the text was given: a cell's left and right edges; a text run's own extent.
    double left = 0, right = 0;
    int line = 1;  // the line of its cell: a cell whose text did not fit has more than one
};

// One straight line drawn on a page, in points from the top-left corner.
struct DrawnLine {
    std::string file;
    int document = 0;
    int page = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// While it lives, `record` is called with every cell line and text run that
// any writer draws, and `recordLine` with every straight line, in place of the
// recorder in force before it, which is in force again when it ends.
class ScopedTextRecorder {
public:
    explicit ScopedTextRecorder(std::function<void(const DrawnText&)> record,
                                std::function<void(const DrawnLine&)> recordLine = {});
    ~ScopedTextRecorder();
    ScopedTextRecorder(const ScopedTextRecorder&) = delete;
    ScopedTextRecorder& operator=(const ScopedTextRecorder&) = delete;

private:
    std::function<void(const DrawnText&)> previous_;
    std::function<void(const DrawnLine&)> previousLine_;
};

// The recorder in force, if any.
const std::function<void(const DrawnText&)>& textRecorder();
// The line recorder in force, if any.
const std::function<void(const DrawnLine&)>& lineRecorder();
// The number of the document begun last.
int& lastDocument();

}  // namespace qelpdf

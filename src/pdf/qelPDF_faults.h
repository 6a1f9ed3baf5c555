#pragma once
// A seam for tests: stand-in file-system failures while a qelPDF writer puts
// its file in place.
#include <functional>

namespace qelpdf {

enum class FileStep {
    Create,  // the file is made, at PDFFileName
    Write,   // a piece of the file is handed to the system
    Finish,  // the complete file is put in place, at PDFEndDoc
};

// While it lives, `fault` is asked before each step with the number of bytes
// handed over so far; an errno value other than 0 makes the step fail as the
// file system would have failed it.
class ScopedFileFault {
public:
    explicit ScopedFileFault(std::function<int(FileStep, long long bytesSoFar)> fault);
    ~ScopedFileFault();
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

}  // namespace qelpdf

// The application object: creates the toolkit application, creates the forms,
// and runs the event loop until the main form is closed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"

class QApplication;

namespace platform {

class TApplication {
public:
    // programPath names the program file; nothing else of the command line is read.
    explicit TApplication(std::string programPath);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Constructs the form, binds `form` to it, then runs its FormCreate. The
    // first form created is the main form, shown by Run.
    template <class Form, class... Args>
    void CreateForm(Form*& form, Args&&... args) {
        auto created = std::make_unique<Form>(std::forward<Args>(args)...);
        form = created.get();
        forms_.push_back(std::move(created));
        form->FormCreate();
    }

    // Shows the main form and dispatches events until it is closed.
    int Run();

private:
    std::string programPath_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace platform

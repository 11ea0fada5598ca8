/*
 * Places a page in the middle of a window; a larger page gets negative offsets.
 */
#include "forms/Centre.h"

#include "forms/Control.h"
#include "forms/Form.h"

namespace forms {

void centrePage(const Form &window, Control &page) {
    page.setLeft((window.Width() - page.Width()) / 2);
    page.setTop((window.Height() - page.Height()) / 2);
}

} // namespace forms

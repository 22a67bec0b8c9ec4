#include "ui/widget/FocusUtil.h"

#include "platform/core/PerRun.h"
#include "ui/widget/FocusRing.h"

namespace {

struct Focus {
    std::weak_ptr<Node> _target;
    Ref<FocusRing> _focusObj = make<FocusRing>();
};

} // namespace

void FocusUtil::setFocus(const Ref<Node>& target)
{
    if (!target)
        return;
    perRun<Focus>()._target = target;
    perRun<Focus>()._focusObj->surround(*target);
}

void FocusUtil::removeFocus()
{
    perRun<Focus>()._target.reset();
    perRun<Focus>()._focusObj->hide();
}

bool FocusUtil::isFocus(const Ref<Node>& target)
{
    return target && perRun<Focus>()._target.lock() == target;
}

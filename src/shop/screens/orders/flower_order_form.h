#pragma once

#include "framework/ui/standard_form.h"

namespace posy {

class ObjOrderDetail;
class ObjOrderItems;
class ObjOrderProgress;

/// The order board: the day's boxes, the six slips and the selected order.
class FlowerOrderForm : public StandardForm {
public:
    FlowerOrderForm() : StandardForm(FormNames::FormName_FlowerOrderForm) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    void RevealInStages();

    void OnFlowerOrderTaskChangeCall() const;
    void OnAllFlowerOrderTaskChangeCall();
    void OnBoxOpened();
    void Submit(int taskIndex);
    void ResumeOrderRefreshAfterSubmit();
    /// While an effect plays, the form takes no touches and does not follow the board.
    void SetBusy(bool busy);

    Ref<ObjOrderProgress> m_pObjOrderProgress;
    Ref<ObjOrderItems> m_pObjOrderItems;
    Ref<ObjOrderDetail> m_pObjOrderDetail;
    bool m_bCanRefreshOrder = true;
};

} // namespace posy

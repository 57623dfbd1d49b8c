#pragma once

#include "framework/ui/widget.h"
#include "runtime/anim/tween.h"

namespace posy {

class Skeleton;

/// The market truck: it drives in empty with each order, waits at the bus stop and leaves loaded.
class ObjMarketCar : public Widget {
private:
    void Bind() override;
    /// Idles, loaded if the order can be delivered.
    void ShowWaiting() const;
    void DriveIn();
    void DriveOut();
    void Drive(std::string_view from, std::string_view to, std::string_view animation, Action onArrival);
    void Place(std::string_view marker) const;
    Skeleton& Truck() const;

    Tween m_pCarSeq;
};

} // namespace posy

/*
 * Moves the truck between three marker children when the market manager signals, and tells the
 * manager when it has come or gone. A changed order drives it from carPos1 to carPos2, a taken
 * reward from carPos2 to carPos3. Both drives go through Drive and share m_pCarSeq, so one at most
 * is running.
 */
#include "shop/screens/orders/obj_market_car.h"

#include "runtime/anim/skeleton.h"
#include "shop/rules/orders/market_order_task_mgr.h"

namespace posy {
namespace {

constexpr char kEntry[] = "carPos1", kStop[] = "carPos2", kExit[] = "carPos3";
constexpr char kDrivingEmpty[] = "kongche", kStandingEmpty[] = "idle_kongche";
constexpr char kDrivingLoaded[] = "zaiman", kStandingLoaded[] = "idle_zaiman";
constexpr float kDriveSeconds = 2;

bool HasOrder() {
    return MarketOrderTaskMgr::Inst().GetMarketOrderTaskItemClass() != nullptr;
}

} // namespace

void ObjMarketCar::ShowWaiting() const {
    Truck().Play(MarketOrderTaskMgr::Inst().CanSubmit() ? kStandingLoaded : kStandingEmpty, true);
}

void ObjMarketCar::Bind() {
    MarketOrderTaskMgr& market = MarketOrderTaskMgr::Inst();
    market.orderChanged.Add(*this, [this] { DriveIn(); });
    market.rewardTaken.Add(*this, [this] { DriveOut(); });
    // During a drive the driving animation must stay, so progress is not shown on the truck.
    market.orderProgressed.Add(*this, [this] {
        if (!m_pCarSeq.IsRunning())
            ShowWaiting();
    });
    // Bind sets up the present state without a drive and passes true; the calls made around a
    // drive pass false.
    if (!HasOrder()) {
        market.OnCarMoveOutCall(true);
        return;
    }
    Place(kStop);
    ShowWaiting();
    market.OnCarMoveInCall(true);
}

void ObjMarketCar::DriveIn() {
    if (!HasOrder())
        return;
    Drive(kEntry, kStop, kDrivingEmpty, [this] {
        Truck().Play(kStandingEmpty, true);
        MarketOrderTaskMgr::Inst().OnCarMoveInCall(false);
    });
}

void ObjMarketCar::DriveOut() {
    if (HasOrder())
        return;
    // Leaving is reported before the drive starts, arriving only when it has ended.
    MarketOrderTaskMgr::Inst().OnCarMoveOutCall(false);
    PlaySound(SoundType::MarketCarSubmit);
    Drive(kStop, kExit, kDrivingLoaded, [this] { Truck().Play(kStandingLoaded); });
}

void ObjMarketCar::Drive(std::string_view from, std::string_view to, std::string_view animation, Action onArrival) {
    // Without this the old sequence would go on moving the same object, and its arrival action
    // could still run.
    m_pCarSeq.Kill();
    Place(from);
    Truck().Play(animation, true);
    m_pCarSeq = Animate(Child("ObjCarAnim"))
                    .MoveTo(Child(to).Position(), kDriveSeconds, Ease::Linear)
                    .Call(std::move(onArrival));
}

void ObjMarketCar::Place(std::string_view marker) const {
    Child("ObjCarAnim").SetPosition(Child(marker).Position());
    SetShown("ObjCarAnim", true);
}

Skeleton& ObjMarketCar::Truck() const {
    return Child<Skeleton>("ObjCarAnim/SkeletonCar");
}

} // namespace posy

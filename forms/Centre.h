#pragma once
// Centring a maximised window's page once the window has its size, from
// the window's one-shot timer:
//   void FrmLogon::Timer1_Timer() {
//       forms::centrePage(*this, Picture1);
//       ... the window's follow-up ...
//       Timer1.setEnabled(false);
//   }
// Uses the window's current outer size in twips; no screen factor.
namespace forms {

class Control;
class Form;

void centrePage(const Form &window, Control &page);

} // namespace forms

// Control ids that every dialog of the fitting modules gives the same role.
#define IDC_FILENAME 201
#define IDC_WARN_TITLE 217
#define IDC_WARN_PROBLEM 218
#define IDC_WARN_ADVICE 219

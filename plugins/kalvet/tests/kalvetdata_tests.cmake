# Database tests of the repository, the funds and the monthly records.
tarvo_add_test(tst_kalvetrepository SOURCES tst_kalvetrepository.cpp tst_kalvetrepository_db.h
               LIBS kalvet_core tarvo_schema DB)
tarvo_add_test(tst_funds SOURCES tst_funds.cpp tst_kalvetrepository_db.h LIBS kalvet_core tarvo_schema DB)
tarvo_add_test(tst_attenmonth SOURCES tst_attenmonth.cpp tst_kalvetrepository_db.h LIBS kalvet_core tarvo_schema DB)
tarvo_add_test(tst_kalvetrepository_e2e SOURCES tst_kalvetrepository_e2e.cpp tst_kalvetrepository_db.h
               LIBS kalvet_core tarvo_schema DB)
tarvo_add_test(tst_kalvetbatch SOURCES tst_kalvetbatch.cpp tst_kalvetrepository_db.h LIBS kalvet_core tarvo_schema DB)
tarvo_add_test(tst_kalvetmarks SOURCES tst_kalvetmarks.cpp tst_kalvetrepository_db.h LIBS kalvet_core tarvo_schema DB)

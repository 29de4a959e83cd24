#pragma once

// One source, two deliverables: the older Mandrill build names its classes and texts so.
#ifdef MAIL_MANDRILL
#define MailingPlugin Mandrill
#define MailingPluginWorker MandrillWorker
#define MailingPluginClient MandrillClient
#define MailingPluginSmtpClient MandrillSmtpClient
#define MAIL_PLUGIN_NAME "Mandrill"
#define MAIL_WORKER_NAME "MandrillWorker"
#define MAIL_CLIENT_NAME "MandrillClient"
#define MAIL_SMTP_NAME "MandrillSmtpClient"
#else
#define MAIL_PLUGIN_NAME "MailingPlugin"
#define MAIL_WORKER_NAME "MailingPluginWorker"
#define MAIL_CLIENT_NAME "MailingPluginClient"
#define MAIL_SMTP_NAME "MailingPluginSmtpClient"
#endif
